#include "level/autoplay/level_map.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/mine_controller.hpp"
#include "combat/trap_controller.hpp"
#include "level/autoplay.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"

void AutoplayLevelMap::Read(platform::World& world, const Autoplay& tune) {
    // The level's gaps and hazards, as drawn: a pit's dark inside reaches up to the floors' tops.
    hazards_.clear();
    std::vector<platform::SpriteRenderer*> pictures;
    world.FindObjectsOfType(pictures);
    for (const platform::SpriteRenderer* r : pictures) {
        const std::string& name = r->gameObject().name();
        if (name.rfind("kit_", 0) != 0 || name.find("_pit") == std::string::npos) continue;
        const platform::Vec2 size = r->drawnSize();
        const platform::Vec3 at = r->transform().position();
        hazards_.push_back({&r->gameObject(), at.y + size.y * 0.5f, size.x * 0.5f});
    }
    // One-way steps, as drawn: the deck's picture spans the step; its top is the picture's top.
    steps_.clear();
    for (const platform::SpriteRenderer* r : pictures) {
        const platform::Transform* parent = r->transform().parent();
        if (r->gameObject().name() != "Deck" || !parent) continue;
        const std::string& owner = parent->gameObject().name();
        if (owner.rfind("kit_", 0) != 0 || owner.find("_platform") == std::string::npos) continue;
        const platform::Vec2 size = r->drawnSize();
        const platform::Vec3 at = r->transform().position();
        steps_.push_back({at.x - size.x * 0.5f, at.x + size.x * 0.5f, parent->position().y});
    }
    // A step drawn as several pieces end to end is one step: its ends are where he can get off.
    std::sort(steps_.begin(), steps_.end(),
              [](const Step& a, const Step& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    std::size_t kept = 0;
    for (const Step& step : steps_) {
        Step& last = steps_[kept > 0 ? kept - 1 : 0];
        if (kept > 0 && std::fabs(step.top - last.top) < 0.05f && step.left <= last.right + 0.05f) {
            last.right = std::max(last.right, step.right);
        } else {
            steps_[kept++] = step;
        }
    }
    steps_.resize(kept);
    std::vector<TrapController*> traps;
    world.FindObjectsOfType(traps);
    for (const TrapController* t : traps)
        hazards_.push_back({&t->gameObject(), t->transform().position().y, tune.trapHalfWidth});
    std::vector<MineController*> mines;
    world.FindObjectsOfType(mines);
    for (const MineController* m : mines)
        hazards_.push_back({&m->gameObject(), m->transform().position().y, tune.hazardHalfWidth});
    for (const platform::SpriteRenderer* r : pictures)
        if (r->gameObject().CompareTag("Fire"))
            hazards_.push_back({&r->gameObject(), r->transform().position().y, tune.hazardHalfWidth});
}

bool AutoplayLevelMap::HazardAhead(platform::Vec3 me, int dir, float reach) const {
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        const float above = me.y - h.floorY;
        if (!o || !o->activeInHierarchy() || above < -0.4f || above > 1.6f) continue;
        const float near = o->transform().position().x - static_cast<float>(dir) * h.halfWidth;
        const float ahead = (near - me.x) * static_cast<float>(dir);
        if (ahead >= -h.halfWidth && ahead <= reach) return true;
    }
    return false;
}

bool AutoplayLevelMap::InPit(platform::Vec3 p, float floorY) const {
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        if (!o || std::fabs(h.floorY - floorY) > 0.4f) continue;
        if (std::fabs(p.x - o->transform().position().x) < h.halfWidth + 0.3f && p.y < h.floorY - 0.3f)
            return true;
    }
    return false;
}

bool AutoplayLevelMap::OverGap(float x, float floorY) const {
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        if (!o || !o->activeInHierarchy() || std::fabs(floorY - h.floorY) > 1.0f) continue;
        if (std::fabs(x - o->transform().position().x) < h.halfWidth - 0.2f) return true;
    }
    return false;
}

bool AutoplayLevelMap::OverHazard(platform::Vec3 p, platform::Vec3 me, float* to) const {
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        // Hanging in the air over it: what lies on its floor by the edge is walked to.
        const float above = p.y - h.floorY;
        if (!o || !o->activeInHierarchy() || above < 0.5f || above > 1.6f) continue;
        const float centre = o->transform().position().x;
        if (std::fabs(p.x - centre) >= h.halfWidth + 0.3f) continue;
        const float dir = centre > me.x ? 1.0f : -1.0f;
        // In the air over it he is still on its floor: only a roof or a step above holds him higher.
        const bool onItsFloor = me.y < h.floorY + 1.6f;
        *to = onItsFloor ? centre + dir * (h.halfWidth + 0.6f) : centre - dir * (h.halfWidth + 1.0f);
        return true;
    }
    return false;
}

bool AutoplayLevelMap::PitPastEdge(platform::Vec3 me, int dir, float lead, float* near, float* far) const {
    const Step* step = StepUnder(me);
    if (!step || dir == 0) return false;
    const float d = static_cast<float>(dir);
    const float edge = dir > 0 ? step->right : step->left;
    const float toEdge = (edge - me.x) * d;
    // From as near its end as he still stands on (half his width past it), to be carried farthest.
    if (toEdge < -0.15f || toEdge > lead) return false;
    // How far past the edge a walk off it carries him, at most (a fall of a roof's height).
    constexpr float kCarry = 4.0f;
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        if (!o || !o->activeInHierarchy() || step->top - h.floorY < 1.6f) continue;
        const float centre = o->transform().position().x;
        const float nearEdge = (centre - d * h.halfWidth - edge) * d;
        if (nearEdge < -2.0f * h.halfWidth || nearEdge > kCarry) continue;
        *near = nearEdge;
        *far = nearEdge + 2.0f * h.halfWidth;
        return true;
    }
    return false;
}

const AutoplayLevelMap::Step* AutoplayLevelMap::StepUnder(platform::Vec3 me) const {
    for (const Step& step : steps_)
        if (me.x >= step.left - 0.45f && me.x <= step.right + 0.45f && std::fabs(me.y - step.top) < 0.3f)
            return &step;
    return nullptr;
}
