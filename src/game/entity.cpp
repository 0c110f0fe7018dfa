/*
 * Describes health and entity type, which derived descriptions include through base<Entity>().
 */
#include "game/entity.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(Entity) {
    c.field("health", &Entity::health);
    c.field("entityType", &Entity::entityType);
}
