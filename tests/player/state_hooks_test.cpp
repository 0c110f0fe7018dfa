/*
 * Calls the animator state hooks by hand and checks their effect on the soldier's animator and
 * voice. The notifying animator is deliberately not the soldier's, so a hook that acted on the
 * animator it was given would fail. No test hands a hook its soldier either: hook.player is read
 * afterwards to show that the hook found the fixture's one.
 */
#include <gtest/gtest.h>

#include "audio/character_sound_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"
#include "player/character_states.hpp"
#include "player/my_player_controller.hpp"
#include "player/state_control.hpp"

namespace {

// The level's soldier with an animator of two layers and a character sound manager (on an active object
// of its own, so that it sounds while the soldier's hooks stay off); the hooks are notified by another
// animator, as a state of any asset would.
class StateHooks : public ::testing::Test {
  protected:
    StateHooks() {
        platform::AnimationSystem::Of(world);
        resources = world.CreateObject("ResourcesController")->AddComponent<ResourcesController>();
        resources->step1 = world.assets().Get<platform::AudioClip>("step");
        scene = world.CreateObject("SceneController")->AddComponent<SceneController>();
        // Steps once while only the resources and the level controller exist, so both have started
        // before the soldier and the animators are added.
        world.Step(1.0f / 60.0f);
        platform::GameObject* o = world.CreateObject("soldier");
        // Comes before AddComponent, so that the controller is never on an active object.
        o->SetActive(false);
        soldier = o->AddComponent<MyPlayerController>();
        platform::GameObject* voiceObject = world.CreateObject("voice");
        voice = voiceObject->AddComponent<platform::AudioSource>();
        // A source that started by itself would make the isPlaying checks below meaningless.
        voice->playOnAwake = false;
        soldier->charSound = voiceObject->AddComponent<CharacterSoundManager>();
        anim = world.CreateObject("body")->AddComponent<platform::Animator>();
        // The test on layer 1 needs this controller, since it supplies the second layer.
        anim->controller = world.assets().Get<platform::AnimatorController>("test_blink");
        soldier->bodyAnimator = anim;
        scene->playerController = soldier;
        other = world.CreateObject("other")->AddComponent<platform::Animator>();
    }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    ResourcesController* resources = nullptr;
    SceneController* scene = nullptr;
    MyPlayerController* soldier = nullptr;
    platform::AudioSource* voice = nullptr;
    platform::Animator* anim = nullptr;
    platform::Animator* other = nullptr;
};

TEST_F(StateHooks, LeavingAStateDropsTheFiringLayerOfTheSoldiersOwnAnimator) {
    // Raised first, so that the 0 read at the end has to come from the hook.
    anim->SetLayerWeight(1, 1.0f);
    CharacterStates hook;
    // The default state info names no state, so the layer is dropped whichever state is being
    // left.
    hook.OnStateExit(*other, {}, 0);
    EXPECT_EQ(hook.player.get(), soldier);
    EXPECT_EQ(anim->GetLayerWeight(1), 0.0f);
}

TEST_F(StateHooks, EnteringTheLandingStatePlaysTheStepSound) {
    StateControl hook;
    platform::AnimatorStateInfo state;
    // The state is recognised by the hash of its short name. The silent case runs first, because a
    // step sound already playing would hide a wrong reaction to RUN.
    state.shortNameHash = platform::Animator::StringToHash("RUN");
    hook.OnStateEnter(*other, state, 0);
    EXPECT_FALSE(voice->isPlaying()) << "another state is silent";
    state.shortNameHash = platform::Animator::StringToHash("LANDING");
    hook.OnStateEnter(*other, state, 0);
    EXPECT_EQ(hook.player.get(), soldier);
    EXPECT_TRUE(voice->isPlaying());
    // The fixture never assigns characterSource, so the sound manager must have taken the audio
    // source on its own object.
    EXPECT_EQ(soldier->charSound->characterSource.get(), voice);
}

}  // namespace
