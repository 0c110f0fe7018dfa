#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/cast_cache.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/layers.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/system.hpp"
#include "platform/core/template.hpp"
#include "platform/core/time.hpp"
#include "platform/core/trace.hpp"
#include "platform/scenes/asset_library.hpp"
#include "platform/scenes/data_error.hpp"

namespace platform {

class SettingsStore;
class TemplateLibrary;
struct SceneBuild;

// Everything that runs: scene objects, their hooks, time, timers, systems and scene loading.
//
// The frame (Step):
//   1. systems: BeginFrame (input)
//   2. start hooks of components that became ready
//   3. fixed steps of 0.02 s scaled time: physics-step hooks, then systems' PhysicsStep (Box2D, contacts)
//   4. frame hooks
//   5. delayed calls, then timed routines (not while the time scale is 0)
//   6. systems: Animate
//   7. late-frame hooks
//   8. systems: Present (audio, drawing with the drawing hooks)
//   9. deferred destruction, then a pending scene load
// Within every hook phase components run by execution order (lower first), then by creation.
class World {
  public:
    explicit World(std::filesystem::path dataDir, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently made world that still exists; serves unattached class-wide default instances.
    static World* Current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    AssetLibrary& assets() { return assets_; }
    TemplateLibrary& templates() { return *templates_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const LayerNames& layers() const { return layers_; }

    // The settings store is owned by the application (or a test); may be null.
    SettingsStore* store() const { return store_; }
    void setStore(SettingsStore* store) { store_ = store; }

    // --- objects -------------------------------------------------------------------------------
    // A new, empty, active object (hooks of components added later run as they are added).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Copies a template or a live object with its whole tree; the copy's creation and activation hooks
    // run before this returns. References inside the copied tree lead to the copy.
    GameObject* Instantiate(const Template& original, Vec3 position, float rotation = 0.0f,
                            Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation = 0.0f,
                            Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // A copy that starts inactive: the creation hooks of its whole tree run now, so that its first
    // activation builds nothing, and its activation hooks only when it is first activated. Making such
    // a copy has no effect on play (no activation hook draws a random number or starts anything), so
    // a pool can make as many as its level needs without changing a seeded run.
    GameObject* InstantiateDormant(const Template& original, Vec3 position, Transform* parent = nullptr);
    // Marks the object and its tree destroyed now (handles read absent, lookups skip it); the
    // deactivation and destruction hooks run and memory is freed at the end of the frame.
    void Destroy(GameObject* object);
    // Keeps a root object (and its tree) through scene loads.
    void KeepAcrossLoads(GameObject* object);

    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    GameObject* FindByName(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o->alive() && (includeInactive || o->activeInHierarchy()))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // In the order of a walk over every object (by creation) and its components, but gathered from
    // the lists of the classes that are a T, so that a search made every frame does not visit the
    // level's thousands of other objects.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        if constexpr (std::is_same_v<T, Component>) {
            for (const auto& o : objects_)
                if (o->alive() && (includeInactive || o->activeInHierarchy())) o->GetComponents<T>(out);
        } else {
            std::vector<Component*>& found = findScratch_;
            found.clear();
            for (const ComponentsOfClass& k : byClass_) {
                if (k.components.empty() || !casts_.Cast<T>(k.components.front())) continue;
                for (Component* c : k.components) {
                    const GameObject& o = *c->object_;
                    if (c->alive() && o.alive() && (includeInactive || o.activeInHierarchy()))
                        found.push_back(c);
                }
            }
            std::sort(found.begin(), found.end(), InWalkOrder);
            for (Component* c : found)
                out.push_back(casts_.Cast<T>(c));
        }
    }
    std::size_t objectCount() const { return objects_.size(); }

    // --- scenes --------------------------------------------------------------------------------
    // Loads data/scenes/NAME.json at the end of this frame. A scene with a data error is refused: the
    // old scene stays and lastLoadError() tells why.
    void LoadScene(std::string name);
    // Loads now (between frames): builds the new scene completely, then tears the old one down (its
    // deactivation hooks run, its pending calls are dropped), then runs the new creation hooks.
    std::optional<DataError> LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    const std::optional<DataError>& lastLoadError() const { return lastLoadError_; }
    bool hasPendingLoad() const { return pendingScene_.has_value(); }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- systems -------------------------------------------------------------------------------
    template <class S>
    S* AddSystem(std::unique_ptr<S> system) {
        S* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    // The first system that is an S. Found ones are remembered by type, so that the lookups made every
    // frame (a component asking for its system) cost a short scan of pointers instead of a dynamic_cast
    // per system; systems are only added (appended) during a world's life, so a found one stays first.
    template <class S>
    S* system() const {
        const std::type_info* const key = &typeid(S);
        for (const FoundSystem& f : foundSystems_)
            if (f.type == key) return static_cast<S*>(f.system);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) {
                foundSystems_.push_back({key, t});
                return t;
            }
        return nullptr;
    }

    // --- the frame -----------------------------------------------------------------------------
    // Runs one frame of `unscaledDelta` real seconds.
    void Step(float unscaledDelta);
    // Calls the drawing hooks (the render system does this while drawing).
    void RunDrawingHooks();
    Scheduler& scheduler() { return scheduler_; }
    // Stamps of transform changes (see Transform::hierarchyVersion).
    std::uint64_t NextTransformStamp() { return ++transformStamp_; }
    // Grows with every object and component made: a stamp for what was learnt about the components of
    // objects (no new one since means no object gained a component).
    std::uint64_t madeStamp() const { return nextSerial_; }

    // Remembered answers of the component casts made by GetComponent and the like.
    CastCache& casts() { return casts_; }

    // Scene loaders hand over a fully built tree here (not for game code).
    void Commit(SceneBuild& build, bool createInactive = false);

  private:
    friend class GameObject;
    friend class Component;

    void Register(GameObject& object, GameObject* parent);
    void RegisterComponent(Component& c);
    void RunCreation(std::vector<Component*>& batch, bool createInactive);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void MergeIncoming();
    void RunStarts();
    // Calls fn on every running component of one per-frame hook list (see Component::Hook).
    template <class Fn>
    void ForEachRunning(int list, Component::Hook hook, Fn&& fn);
    void FlushDestroyed();
    void FinishDestruction(GameObject& object);
    void PurgeDeadPointers();
    void TearDownScene();
    GameObject* CloneTree(const GameObject& original, Transform* parent, Vec3 position, float rotation,
                          bool placeAtPosition, bool dormant = false);
    void NotifyLayerChanged(GameObject& object);

    std::filesystem::path dataDir_;
    Time time_;
    Random random_;
    Trace trace_;
    AssetLibrary assets_;
    LayerNames layers_;
    std::unique_ptr<TemplateLibrary> templates_;
    Scheduler scheduler_;
    SettingsStore* store_ = nullptr;
    std::vector<std::unique_ptr<System>> systems_;
    struct FoundSystem {
        const std::type_info* type;
        void* system;  // the S* found, as found (S may be an interface beside System)
    };
    mutable std::vector<FoundSystem> foundSystems_;
    mutable CastCache casts_;
    // Every registered component, by its class (a class's list in registration order); freed ones
    // leave with the purge of dead pointers.
    struct ComponentsOfClass {
        const std::type_info* type;
        std::vector<Component*> components;
    };
    std::vector<ComponentsOfClass> byClass_;
    std::unordered_map<const std::type_info*, std::size_t> classIndex_;  // into byClass_
    mutable std::vector<Component*> findScratch_;
    // Objects by creation (their place in objects_), then components by their place on the object.
    static bool InWalkOrder(const Component* a, const Component* b) {
        const std::uint64_t oa = a->object_->serial(), ob = b->object_->serial();
        return oa != ob ? oa < ob : a->serial() < b->serial();
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    // One list per per-frame hook (physics step, frame, late frame, drawing), each sorted by (execution
    // order, serial); a component leaves a list once it turned out not to override that hook.
    static constexpr int kHookLists = 4;
    std::vector<Component*> hookLists_[kHookLists];
    bool purgePending_ = false;         // something was destroyed since the lists were last cleaned
    std::vector<Component*> incoming_;  // added since the last merge
    std::vector<Component*> startQueue_;
    std::vector<Component*> scratch_;
    std::vector<Component*> starting_;     // the start hooks being run (storage kept between frames)
    std::vector<Component*> sortScratch_;  // merge sort buffer
    std::vector<GameObject*> treeStack_;   // object trees being walked (see TreeSpan in world.cpp)
    bool destroyPending_ = false;
    std::uint64_t nextSerial_ = 1;
    double physicsAccumulator_ = 0.0;
    std::uint64_t transformStamp_ = 0;

    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::optional<DataError> lastLoadError_;
    bool quitRequested_ = false;
    World* previousCurrent_ = nullptr;
};

}  // namespace platform
