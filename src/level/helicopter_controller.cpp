/*
 * Runs the rescue helicopter at the level's end, and two triggers: one that wins the level on
 * touch and one that kills. Coming into view wakes the helicopter's wind, animation and sound and
 * speeds up the zombies' spawning. A soldier touching it is refused with a remark until both
 * missions are complete; then FlyAway seats him, hides him and starts the flight, and
 * SetupWonLevel reports the win 2 seconds later. commentIsShown keeps remarks from piling up, and
 * boarded_ makes the boarding happen once, whether the touch or the frame check gets there first.
 */
#include "level/helicopter_controller.hpp"
#include "game/level_state.hpp"

#include "combat/bullet_pool.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "player/my_character_controller.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_spawn_controller.hpp"

EVAC_DESCRIBE(HelicopterController) {
    using H = HelicopterController;
    c.field("distanceToPlaySound", &H::distanceToPlaySound).field("audioSource", &H::audioSource);
    c.field("animator", &H::animator)
        .field("spriteRenderer", &H::spriteRenderer)
        .field("windCollider", &H::windCollider);
    c.field("commentIsShown", &H::commentIsShown);
    c.op("CheckDistance", &H::CheckDistance);
    c.op("PlaySound", &H::PlaySound);
    c.op("FlyAway", &H::FlyAway);
    // Invoke is given SetupWonLevel and SetCommentIsShownFalse as these same strings, so a rename
    // has to change both places.
    c.op("SetupWonLevel", &H::SetupWonLevel);
    c.op("SetCommentIsShownFalse", &H::SetCommentIsShownFalse);
}

EVAC_DESCRIBE(WinZoneController) {}

EVAC_DESCRIBE(DeadZone) {
    c.order(DeadZone::kExecutionOrder);
    c.field("followPlayer", &DeadZone::followPlayer).field("offset", &DeadZone::offset);
}

namespace {
// A level without a missions manager counts as unfinished, so the helicopter refuses the soldier
// there.
bool GoalsComplete(platform::World& world) {
    const MissionsManager* m = SceneController::Of(world).missionManager.get();
    return m && m->zombieMissionCompleted && m->exampleMissionCompleted;
}
}  // namespace

void HelicopterController::Trace(const char* action) {
    if (world().trace().enabled()) world().trace().Emit("helicopter", {{"action", action}});
}

void HelicopterController::OnCreate() {
    platform::Transform* seat = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
    // Room for one more child, the soldier, is set aside at creation, so that seating him in
    // FlyAway need not grow the list in mid-play. The seat is picked the same way in both places:
    // the first child, or the helicopter itself if it has none.
    seat->ReserveChildren(static_cast<std::size_t>(seat->childCount()) + 1);
}

void HelicopterController::OnBecameVisible() {
    if (auto* wind = windCollider.get()) wind->setEnabled(true);
    if (auto* anim = animator.get()) anim->setEnabled(true);
    PlaySound();
    Trace("in_view");
    if (EnemySpawnController* spawner = SceneController::Of(world()).enemySpawnController.get()) {
        // The limit doubles as the mark that this was done: once the two are equal, later
        // sightings skip the block, so a maxDelay of 4 goes to 2 and stays there instead of
        // halving each time the helicopter comes back into view.
        if (spawner->maxEnemyCountAlive != spawner->enemyLimitInScene) {
            spawner->maxEnemyCountAlive = spawner->enemyLimitInScene;
            spawner->maxDelay *= 0.5f;
        }
    }
}

void HelicopterController::OnBecameInvisible() {
    if (auto* wind = windCollider.get()) wind->setEnabled(false);
    if (auto* anim = animator.get()) anim->setEnabled(false);
    if (auto* audio = audioSource.get()) audio->Stop();
}

void HelicopterController::OnFrame() {
    // A remark that is up holds back everything below, boarding included, until
    // SetCommentIsShownFalse clears the flag.
    if (boarded_ || commentIsShown || !GoalsComplete(world())) return;
    const platform::SpriteRenderer* r = spriteRenderer.get();
    // While the helicopter is on screen and he has not boarded, the call is repeated each time the
    // 2 seconds run out. The flag set here is not read again this frame, so a soldier already
    // inside is called and boards in the same frame.
    if (r && r->isVisible()) {
        GetComment(CommentType::JumpToTheChopper);
        Trace("call_aboard");
        commentIsShown = true;
        Invoke("SetCommentIsShownFalse", 2.0f);
    }
    // Standing in the trigger when the last goal is met, he makes no new touch: once no remark is up any
    // more (a refusal keeps its 2 seconds), he is called and then boards; his body, if he died there,
    // stays behind.
    const MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    if (soldierInside_ > 0 && !(soldier && soldier->dead)) FlyAway();
}

void HelicopterController::OnTriggerEnter(platform::Collider& other) {
    if (boarded_ || !other.gameObject().CompareTag("Player")) return;
    // Touches are counted rather than flagged, so with several colliders tagged Player he is
    // inside until the last one has left. The count goes up even when he is refused, since OnFrame
    // relies on it to board him later.
    ++soldierInside_;
    if (GoalsComplete(world())) {
        FlyAway();
    } else if (!commentIsShown) {
        GetComment(CommentType::missionUnfinished);
        Trace("refused");
        commentIsShown = true;
        Invoke("SetCommentIsShownFalse", 2.0f);
    }
}

void HelicopterController::OnTriggerExit(platform::Collider& other) {
    // The count stops at 0, so an exit without a counted entry, such as one after boarding, cannot
    // make it negative.
    if (other.gameObject().CompareTag("Player") && soldierInside_ > 0) --soldierInside_;
}

void HelicopterController::GetComment(CommentType commentType) {
    BulletPool* pool = SceneController::Of(world()).playerBulletPool.get();
    platform::GameObject* bubble = pool ? pool->getComment() : nullptr;
    // With no pool or no bubble to be had, the remark is dropped silently; the callers still set
    // commentIsShown and wait out its 2 seconds.
    if (!bubble) return;
    bubble->transform().setPosition(transform().position() + platform::Vec3{0.0f, 1.5f, 0.0f});
    ResourcesController& res = ResourcesController::Of(world());
    const std::u16string& text = commentType == CommentType::JumpToTheChopper
                                     ? res.GetMissionIsFinishedCommentsText()
                                     : res.GetMissionUnfinishedCommentsText();
    // The bubble's text box is the first UI text under it.
    if (auto* label = bubble->GetComponentInChildren<platform::Text>()) label->text = text;
}

void HelicopterController::PlaySound() {
    platform::AudioSource* audio = audioSource.get();
    if (!audio) return;
    audio->clip = ResourcesController::Of(world()).helicopterSound;
    audio->Play();
    audio->loop = true;
}

void HelicopterController::FlyAway() {
    // Boarding is final; a second touch in the same step changes nothing.
    if (boarded_) return;
    // Set before anything else, so that whatever the steps below set off finds the boarding
    // already done.
    boarded_ = true;
    MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    if (soldier) {
        soldier->inHelicopter = true;
        platform::Transform* seat = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
        // As a child of the seat he is carried along by the flight; switching his object off then
        // hides him.
        soldier->transform().SetParent(seat);
        soldier->gameObject().SetActive(false);
    }
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).winSound);
    if (auto* anim = animator.get()) {
        // The animator is off while the helicopter is out of view, so it is switched on before the
        // trigger is set.
        anim->setEnabled(true);
        anim->SetTrigger("flyaway");
    }
    Trace("boarded");
    Invoke("SetupWonLevel", 2.0f);
}

void HelicopterController::SetupWonLevel() {
    Trace("gone");
    SceneController::Of(world()).LevelIsWon();
    if (auto* audio = audioSource.get()) audio->Stop();
}

void HelicopterController::CheckDistance() {
    const platform::SpriteRenderer* r = spriteRenderer.get();
    platform::AudioSource* audio = audioSource.get();
    if (!r || !r->isVisible() || !audio) return;
    // Squares are compared to spare the root: with a distanceToPlaySound of 10, an offset of (6,
    // 8, 0) gives 100 against 100 and still plays, since the limit itself counts as near.
    const platform::Vec3 d = LevelState::Of(world()).soldierPosition - transform().position();
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    const float limit = distanceToPlaySound * distanceToPlaySound;
    if (squared <= limit && !audio->isPlaying()) {
        PlaySound();
    } else if (audio->isPlaying() && squared > limit) {
        audio->Stop();
    }
}

void WinZoneController::OnTriggerEnter(platform::Collider& other) {
    // This zone wins at once: unlike the helicopter, it does not ask whether the missions are
    // complete.
    if (other.gameObject().GetComponent<MyPlayerController>()) SceneController::Of(world()).LevelIsWon();
}

void DeadZone::OnLateFrame() {
    // Moved late in the frame, to the soldier's recorded position plus the offset; without
    // followPlayer the zone stays where the scene put it.
    if (followPlayer) transform().setPosition(LevelState::Of(world()).soldierPosition + offset);
}

void DeadZone::OnTriggerEnter(platform::Collider& other) {
    // Anything with a character controller dies here, not the soldier alone; other objects are
    // ignored. A health of 250 takes 250 damage, and a health of 40 takes 100.
    auto* character = other.gameObject().GetComponent<MyCharacterController>();
    if (!character) return;
    // Whatever his health, he dies here; his blood shows where he is, not at the world's origin.
    const int damage = std::max(100, character->Health());
    const platform::Vec3 at = character->transform().position();
    character->TakeDamage(damage, platform::Vec2{0.0f, 0.0f}, at.xy());
}
