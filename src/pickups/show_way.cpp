/*
 * Steers an arrow towards a goal, a little each frame. OnStart gathers the tagged objects;
 * FindNearest then picks a target from the mission state and TurnTowards rotates the arrow part of
 * the way to it. Targets live in world space, so for an arrow on a canvas ArrowScreenPoint repeats
 * the interface layout to learn where it sits. Hide ends the work by disabling the component.
 */
#include "pickups/show_way.hpp"
#include "game/level_state.hpp"

#include <algorithm>
#include <cmath>

#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(ShowWay) {
    c.field("items", &ShowWay::items).field("nearestItem", &ShowWay::nearestItem);
    c.field("newNearest", &ShowWay::newNearest).field("speed", &ShowWay::speed);
    c.field("pointsToHelicopter", &ShowWay::pointsToHelicopter);
}

void ShowWay::OnStart() {
    image = world().FindWithTag("Arrow");
    helicopter = world().FindWithTag("Helicopter");
    std::vector<platform::GameObject*> samples;
    world().FindAllWithTag("VirusSample", samples);
    for (platform::GameObject* s : samples)
        items.emplace_back(s);
}

void ShowWay::OnFrame() {
    FindNearest();
}

void ShowWay::FindNearest() {
    const SceneController& level = SceneController::Of(world());
    const MissionsManager* missions = level.missionManager.get();
    platform::GameObject* arrow = image.get();
    if (missions && missions->exampleMissionCompleted) {
        const MyPlayerController* soldier = level.playerController.get();
        const platform::GameObject* way = helicopter.get();
        const bool aboard = soldier && soldier->inHelicopter;
        // Once the mission flag is set the samples no longer count: the arrow leads to the
        // helicopter or is hidden. A null arrow or helicopter ends the work here too.
        if (!pointsToHelicopter || !way || !arrow || aboard || level.levelOver()) {
            Hide(arrow);
            return;
        }
        TurnTowards(*arrow, *way);
        return;
    }
    // Nearness is measured from the soldier, but the angle is taken from the arrow. With no active
    // sample the arrow keeps its last direction.
    platform::GameObject* target = GetClosestEnemy(items, LevelState::Of(world()).soldierPosition);
    if (!target || !arrow) return;
    TurnTowards(*arrow, *target);
}

void ShowWay::Hide(platform::GameObject* arrow) {
    if (arrow) arrow->SetActive(false);
    setEnabled(false);
}

void ShowWay::TurnTowards(platform::GameObject& arrow, const platform::GameObject& target) {
    const platform::Camera* camera = platform::Camera::main(world());
    if (!camera) return;
    // An arrow on an interface canvas is converted from the screen; one drawn in the world already is.
    const bool onCanvas = arrow.GetComponentInParent<platform::Canvas>() != nullptr;
    const platform::Vec3 a =
        onCanvas ? camera->ScreenToWorldPoint(ArrowScreenPoint()) : arrow.transform().position();
    // The vector runs from target to arrow, so the tip on negative x faces the target. Arrow at
    // (0, 0) and target at (3, 0) give v = (-3, 0), an angle of 180 degrees.
    const platform::Vec3 v = a - target.transform().position();
    const float angle = std::atan2(v.y, v.x) * 57.29578f;
    // A turn about z alone: the spherical interpolation of two such rotations turns along the shorter way.
    platform::Transform& t = arrow.transform();
    const float from = t.rotation();
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 the
    // difference is -340, which becomes 20.
    float delta = std::fmod(angle - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    // Speed 5 and a frame of 0.02 s take a tenth of the remaining turn; the upper bound keeps a
    // long frame from overshooting.
    const float k = std::clamp(world().time().deltaTime * speed, 0.0f, 1.0f);
    t.setRotation(from + delta * k);
}

platform::GameObject* ShowWay::GetClosestEnemy(const std::vector<Item>& enemies, platform::Vec3 fromThis) {
    platform::GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const Item& item : enemies) {
        platform::GameObject* o = item.get();
        if (!o || !o->activeInHierarchy()) continue;
        const platform::Vec3 d = o->transform().position() - fromThis;
        // Squared distances order the same way as real ones, so no root is needed.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || distance < bestDistance) {
            best = o;
            bestDistance = distance;
        }
    }
    return best;
}

platform::Vec3 ShowWay::ArrowScreenPoint() const {
    platform::GameObject* arrow = image.get();
    if (!arrow) return {};
    // The chain of interface objects from the root canvas down to the arrow.
    std::vector<const platform::GameObject*> chain;
    const platform::Canvas* root = nullptr;
    // Walks up to the scene root; root is overwritten on the way, so the topmost canvas wins over
    // nested ones.
    for (const platform::GameObject* o = arrow; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        chain.push_back(o);
        if (auto* c = o->GetComponent<platform::Canvas>()) root = c;
    }
    const platform::Camera* camera = platform::Camera::main(world());
    if (!root || !camera) return arrow->transform().position();
    while (!chain.empty() && chain.back() != &root->gameObject())
        chain.pop_back();
    const platform::View view = camera->view();
    const platform::CanvasFrame frame =
        platform::FitCanvas(root->referenceResolution, root->fit, static_cast<float>(view.width),
                            static_cast<float>(view.height));
    platform::UiRect rect = frame.root;
    // The last entry is the canvas itself, whose rectangle is already frame.root, so layout starts
    // with its child and ends with the arrow.
    for (auto it = chain.rbegin() + 1; it < chain.rend(); ++it)
        rect = platform::LayOutRect((*it)->GetComponent<platform::RectTransform>(), rect);
    const platform::ScreenRect out = frame.map.ToScreen(rect);
    // The laid-out rectangle has y down, so its centre is flipped: in a view 720 high, y 20 and
    // height 40 give 680.
    return {out.x + out.w * 0.5f, static_cast<float>(view.height) - (out.y + out.h * 0.5f), 0.0f};
}
