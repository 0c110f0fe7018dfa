/*
 * Builds a stock of bullets and speech bubbles at start, then lends them out without creating
 * more. Free bullets form a stack that getPlayerBullet pops and TakeBack pushes. Bubbles stay in
 * their list for good, and getComment finds a free one by its inactive state.
 */
#include "combat/bullet_pool.hpp"

#include <algorithm>

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(BulletPool) {
    c.field("bulletCount", &BulletPool::bulletCount).count();
    c.field("bulletPlayerPrefab", &BulletPool::bulletPlayerPrefab);
    c.field("commentCount", &BulletPool::commentCount).count();
    c.field("commentPrefab", &BulletPool::commentPrefab);
}

void BulletPool::OnStart() {
    bulletPlayerList.clear();
    // A negative count is raised to 0 before the cast; as std::size_t, -1 would become a huge
    // number and reserve would throw.
    bulletPlayerList.reserve(static_cast<std::size_t>(std::max(bulletCount, 0)));
    if (bulletCount > 0 && !bulletPlayerPrefab)
        platform::Log::Error("BulletPool on '" + gameObject().path() + "' has no bulletPlayerPrefab");
    for (int i = 0; i < bulletCount && bulletPlayerPrefab; ++i) {
        platform::GameObject* bullet =
            world().Instantiate(bulletPlayerPrefab, transform().position(), 0.0f, &transform());
        bullet->SetActive(false);
        bulletPlayerList.push_back(bullet);
    }

    commentList.clear();
    commentList.reserve(static_cast<std::size_t>(std::max(commentCount, 0)));
    if (commentCount > 0 && !commentPrefab)
        platform::Log::Error("BulletPool on '" + gameObject().path() + "' has no commentPrefab");
    // Bubbles are not switched off here as the bullets are; getComment passes over each one until
    // it is inactive.
    for (int i = 0; i < commentCount && commentPrefab; ++i)
        commentList.push_back(world().Instantiate(commentPrefab, transform().position(), 0.0f, &transform()));
}

platform::GameObject* BulletPool::getPlayerBullet() {
    // Bullets destroyed by a scene teardown in progress are dropped, never handed out.
    while (!bulletPlayerList.empty()) {
        // Reuse is last in, first out: with A, B and C pushed in that order, C leaves first, and
        // once returned it leaves again before B.
        platform::GameObject* bullet = bulletPlayerList.back();
        bulletPlayerList.pop_back();
        if (!bullet->alive()) continue;
        bullet->SetActive(true);
        return bullet;
    }
    return nullptr;
}

void BulletPool::TakeBack(platform::GameObject* bullet) {
    if (!bullet || !bullet->alive()) return;
    if (std::find(bulletPlayerList.begin(), bulletPlayerList.end(), bullet) == bulletPlayerList.end())
        bulletPlayerList.push_back(bullet);
    bullet->SetActive(false);
}

platform::GameObject* BulletPool::getComment() {
    for (platform::GameObject* bubble : commentList) {
        if (bubble->alive() && !bubble->activeSelf()) {
            bubble->SetActive(true);
            return bubble;
        }
    }
    return nullptr;
}
