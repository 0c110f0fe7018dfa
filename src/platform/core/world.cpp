#include "platform/core/world.hpp"

#include <algorithm>

#include "platform/audio/audio_listener.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/log.hpp"
#include "platform/scenes/clone.hpp"
#include "platform/scenes/scene_build.hpp"
#include "platform/scenes/scene_loader.hpp"
#include "platform/scenes/template_library.hpp"

namespace platform {

namespace {
// The one slot behind World::Current. A new world saves the previous value and its destructor puts
// it back, so worlds can be nested.
World*& CurrentSlot() {
    static World* current = nullptr;
    return current;
}

// A component of a class that was never described runs at the default order 0. (Comparing it by
// creation alone against everything made the order intransitive: where such a component ended up among
// the others then hung on whatever else the lists held, menus included.)
int OrderOf(const Component* c) {
    return c->classInfo() ? c->classInfo()->executionOrder : 0;
}

bool ByOrder(const Component* a, const Component* b) {
    const int oa = OrderOf(a), ob = OrderOf(b);
    return oa != ob ? oa < ob : a->serial() < b->serial();
}

// Lists a parent before its children. Activate depends on this, because it decides a child from
// the flag its parent has just been given.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root.transform().children())
        CollectTree(*child, out);
}

// A stable sort by ByOrder that allocates nothing once `scratch` has grown to the size of `v`: a
// bottom-up merge sort (std::stable_sort takes a temporary buffer from the heap at every call).
void StableSortByOrder(std::vector<Component*>& v, std::vector<Component*>& scratch) {
    const std::size_t n = v.size();
    // Lists that are already in order leave here without being copied.
    if (n < 2 || std::is_sorted(v.begin(), v.end(), ByOrder)) return;
    scratch.resize(n);
    std::vector<Component*>* from = &v;
    std::vector<Component*>* to = &scratch;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            // Clamping handles a short tail: with n = 5 and width = 2 the second round has lo = 4
            // and mid = hi = 5, so the last element is merged with an empty run, that is, copied.
            const std::size_t mid = std::min(lo + width, n);
            const std::size_t hi = std::min(lo + 2 * width, n);
            std::merge(from->begin() + static_cast<std::ptrdiff_t>(lo),
                       from->begin() + static_cast<std::ptrdiff_t>(mid),
                       from->begin() + static_cast<std::ptrdiff_t>(mid),
                       from->begin() + static_cast<std::ptrdiff_t>(hi),
                       to->begin() + static_cast<std::ptrdiff_t>(lo), ByOrder);
        }
        std::swap(from, to);
    }
    // Each pass swaps the two buffers, so after an odd number of passes the result lies in
    // `scratch`. Five elements take widths 1, 2 and 4, three passes, and need this swap.
    if (from != &v) v.swap(scratch);
}

// Objects of a tree, collected on a stack shared by nested calls: each call appends above what the
// calls around it hold and trims back to its own base when done, so that a hook activating or
// destroying another object in the middle of a walk allocates nothing once the stack has grown.
class TreeSpan {
  public:
    // Holds an index, not an iterator, because a nested call may grow the shared stack and move
    // its storage. Spans must end in the reverse order of their making, which scoped locals
    // ensure.
    explicit TreeSpan(std::vector<GameObject*>& stack) : stack_(stack), base_(stack.size()) {}
    ~TreeSpan() { stack_.resize(base_); }
    TreeSpan(const TreeSpan&) = delete;
    TreeSpan& operator=(const TreeSpan&) = delete;
    std::size_t base() const { return base_; }
    std::size_t end() const { return stack_.size(); }
    GameObject* operator[](std::size_t i) const { return stack_[i]; }
    // Shrinks the span to its first `count` entries; call it before a nested span is opened above
    // this one.
    void Keep(std::size_t count) { stack_.resize(base_ + count); }
    std::vector<GameObject*>& stack() { return stack_; }

  private:
    std::vector<GameObject*>& stack_;
    std::size_t base_;
};
}  // namespace

World* World::Current() {
    return CurrentSlot();
}

World::World(std::filesystem::path dataDir, std::uint64_t seed)
    : dataDir_(std::move(dataDir)),
      random_(seed),
      assets_(dataDir_),
      templates_(std::make_unique<TemplateLibrary>(*this)) {
    // Layer settings that cannot be loaded are logged, and the world is still built.
    try {
        layers_.Load(dataDir_ / "physics.json");
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    AudioListener::pause = false;
    previousCurrent_ = CurrentSlot();
    CurrentSlot() = this;
}

World::~World() {
    // Objects go first (their components may detach from systems), then the systems.
    for (auto& o : objects_) {
        // Everything is marked dead before anything is freed, so code that runs during the
        // teardown and checks for life gets the same answer for all objects. No deactivation or
        // destruction hook is called from here.
        o->life_->alive = false;
        for (auto& c : o->components_)
            c->life_->alive = false;
    }
    // The scheduler and the lists hold pointers into components, so they are emptied before
    // objects_ frees them.
    scheduler_.Clear();
    for (auto& list : hookLists_)
        list.clear();
    incoming_.clear();
    startQueue_.clear();
    byClass_.clear();
    objects_.clear();
    templates_.reset();
    foundSystems_.clear();
    systems_.clear();
    foundSystems_.clear();  // and whatever the systems' own teardown looked up
    // Leaves the slot alone if another world has become current in the meantime.
    if (CurrentSlot() == this) CurrentSlot() = previousCurrent_;
}

// --- objects -------------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = owned.get();
    objects_.push_back(std::move(owned));
    Register(*raw, parent ? &parent->gameObject() : nullptr);
    if (parent) parent->children_.push_back(raw);
    raw->transform_.parent_ = parent ? &parent->gameObject() : nullptr;
    raw->activeInHierarchy_ = raw->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    // There is no creation batch to wait for here, so the object counts as created at once and its
    // components can get their destruction hook later.
    raw->creationDone_ = true;
    return raw;
}

void World::Register(GameObject& object, GameObject* /*parent*/) {
    object.world_ = this;
    object.casts_ = &casts_;
    object.live_ = true;
    object.isTemplate_ = false;
    // The object takes its serial before its components do, and all come from one counter, so
    // serials also record the order of registration.
    object.serial_ = nextSerial_++;
    for (auto& c : object.components_)
        RegisterComponent(*c);
}

void World::RegisterComponent(Component& c) {
    c.serial_ = nextSerial_++;
    incoming_.push_back(&c);
    const std::type_info* type = &typeid(c);
    // Keyed by the exact runtime type, so a base class and a class derived from it have separate
    // entries. Purging empties entries but does not remove them, which keeps the stored positions
    // valid.
    auto [at, added] = classIndex_.try_emplace(type, byClass_.size());
    if (added) byClass_.push_back({type, {}});
    byClass_[at->second].components.push_back(&c);
}

// Registers the whole build and sets its active flags before the first creation hook runs, so a
// hook can already find the other objects of the build. The plain pointers in `all` stay good when
// hooks add objects and objects_ moves its storage.
void World::Commit(SceneBuild& build, bool createInactive) {
    std::vector<GameObject*> all;
    all.reserve(build.objects.size());
    for (auto& o : build.objects) {
        all.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    build.objects.clear();
    for (GameObject* o : all)
        Register(*o, nullptr);
    // Active flags top-down (parents come before children in a build).
    for (GameObject* o : all) {
        GameObject* parent = o->transform_.parent_;
        o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->activeInHierarchy_);
    }
    std::vector<Component*> batch;
    for (GameObject* o : all)
        for (auto& c : o->components_)
            batch.push_back(c.get());
    RunCreation(batch, createInactive);
    // An object destroyed during its own creation never counts as created: it gets no destruction hook.
    for (GameObject* o : all)
        if (o->alive()) o->creationDone_ = true;
}

// Creation and activation follow the execution order across the whole batch, not object by object.
// With `createInactive`, components of inactive objects get OnCreate too but are not activated.
void World::RunCreation(std::vector<Component*>& batch, bool createInactive) {
    StableSortByOrder(batch, sortScratch_);
    for (Component* c : batch) {
        GameObject& o = *c->object_;
        if (!o.alive() || (!o.activeInHierarchy_ && !createInactive) || c->created_) continue;
        c->created_ = true;
        c->OnCreate();
        // OnCreate may have destroyed or switched off its own object; a dormant object also stops
        // here.
        if (!o.alive() || !o.activeInHierarchy_) continue;
        if (c->enabled_ && !c->active_) ActivateComponent(*c);
    }
}

void World::ActivateComponent(Component& c) {
    // Set before the hook, so that a hook which switches its own component off finds it active and
    // takes the full deactivation path. The test after the hook then sees active_ cleared and
    // queues no start.
    c.active_ = true;
    c.OnActivate();
    if (!c.started_ && !c.startQueued_ && c.active_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

// Clears the flag first, so a nested call returns at once. Pending calls and routines are dropped
// before the hook runs; started_ stays set, so a later activation does not bring a second OnStart.
void World::DeactivateComponent(Component& c) {
    if (!c.active_) return;
    c.active_ = false;
    scheduler_.Cancel(c);
    scheduler_.Stop(c);
    c.OnDeactivate();
}

void World::Activate(GameObject& root) {
    TreeSpan span(treeStack_);
    CollectTree(root, span.stack());
    // The newly active part, kept in place at the bottom of the span: objects whose own flag is on and
    // whose parents are all active.
    std::size_t waking = 0;
    // Compacts in place: `waking` never passes the read position, so no unread entry is
    // overwritten. If a child's own flag is off, it stays inactive, and a grandchild with its flag
    // on does too, because its parent's activeInHierarchy_ is false.
    for (std::size_t i = span.base(); i < span.end(); ++i) {
        GameObject* o = span[i];
        GameObject* parent = o->transform_.parent_;
        const bool active = o->activeSelf_ && (!parent || parent->activeInHierarchy_);
        if (active && !o->activeInHierarchy_) {
            o->activeInHierarchy_ = true;
            span.stack()[span.base() + waking++] = o;
        }
    }
    span.Keep(waking);
    // Platform parts are reset before any activation hook runs, so that hooks see a clean object.
    for (std::size_t i = 0; i < waking; ++i)
        for (auto& c : span[span.base() + i]->components_)
            c->ResetForActivation();
    // Hooks may walk other trees: they stack above this span, read here by index.
    for (std::size_t w = 0; w < waking; ++w) {
        GameObject* o = span[span.base() + w];
        // Counted by index against the current size, because a hook may add components to this
        // object. Life and activity are tested again for every component, since an earlier hook
        // may have ended either.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!o->alive() || !o->activeInHierarchy_) break;
            if (!c.created_) {
                c.created_ = true;
                c.OnCreate();
                if (!o->alive() || !o->activeInHierarchy_) break;
            }
            if (c.enabled_ && !c.active_) ActivateComponent(c);
        }
    }
}

void World::Deactivate(GameObject& root) {
    TreeSpan span(treeStack_);
    CollectTree(root, span.stack());
    std::size_t sleeping = 0;
    // The flags of the whole tree go off before the first hook, so hooks see a consistent,
    // inactive tree. Objects that were already inactive are left out and get no hook.
    for (std::size_t i = span.base(); i < span.end(); ++i) {
        GameObject* o = span[i];
        if (o->activeInHierarchy_) {
            o->activeInHierarchy_ = false;
            span.stack()[span.base() + sleeping++] = o;
        }
    }
    span.Keep(sleeping);
    for (std::size_t w = 0; w < sleeping; ++w) {
        GameObject* o = span[span.base() + w];
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            DeactivateComponent(*o->components_[i]);
    }
}

// Parent, position and rotation are set before Commit, so creation hooks already see the final
// placement. The parent comes first because the world setters convert into its space. A dormant
// clone has its own flag turned off before Commit, which then runs OnCreate without activating it;
// a later activation does the rest.
GameObject* World::CloneTree(const GameObject& original, Transform* parent, Vec3 position, float rotation,
                             bool placeAtPosition, bool dormant) {
    SceneBuild build;
    CloneMap map;
    GameObject* root = CloneIntoBuild(*this, original, build, map);
    build.roots.push_back(root);
    if (parent) root->transform().SetParent(parent, false);
    if (placeAtPosition) {
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    if (dormant) root->activeSelf_ = false;
    Commit(build, dormant);
    return root;
}

GameObject* World::InstantiateDormant(const Template& original, Vec3 position, Transform* parent) {
    if (!original.root) {
        Log::Error("Instantiate: the template is not set");
        return nullptr;
    }
    return CloneTree(*original.root, parent, position, 0.0f, true, true);
}

GameObject* World::Instantiate(const Template& original, Vec3 position, float rotation, Transform* parent) {
    if (!original.root) {
        Log::Error("Instantiate: the template is not set");
        return nullptr;
    }
    return CloneTree(*original.root, parent, position, rotation, true);
}

GameObject* World::Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent) {
    return CloneTree(original, parent, position, rotation, true);
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    // Without placement the zero position and rotation are ignored, and the clone's local values
    // apply under the new parent.
    return CloneTree(original, parent, {}, 0.0f, false);
}

void World::Destroy(GameObject* object) {
    // Null, an object already destroyed and a template object are ignored. Otherwise the whole
    // tree is dead from this moment, so the searches below skip it, while its hooks wait for
    // FlushDestroyed. Only the top object is queued, since FinishDestruction reaches the children
    // itself.
    if (!object || !object->alive() || object->isTemplate_) return;
    TreeSpan span(treeStack_);
    CollectTree(*object, span.stack());
    for (std::size_t i = span.base(); i < span.end(); ++i) {
        GameObject* o = span[i];
        o->life_->alive = false;
        for (auto& c : o->components_)
            c->life_->alive = false;
    }
    object->destroyQueued_ = true;
    destroyPending_ = true;
    purgePending_ = true;
}

void World::KeepAcrossLoads(GameObject* object) {
    if (!object) return;
    // The mark goes on the root because TearDownScene looks at roots only; the whole tree around
    // the object is therefore kept.
    GameObject* root = object;
    while (root->transform_.parent_)
        root = root->transform_.parent_;
    root->persistent_ = true;
}

// Skips inactive objects, unlike FindByName, and returns the first match in objects_ order.
GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->alive() && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

// Appends to `out` without clearing it.
void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& o : objects_)
        if (o->alive() && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
}

GameObject* World::FindByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->alive() && o->name_ == name) return o.get();
    return nullptr;
}

void World::NotifyLayerChanged(GameObject& object) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnLayerChanged(object);
}

// --- destruction ---------------------------------------------------------------------------------

void World::FinishDestruction(GameObject& object) {
    if (!object.live_) return;  // a child destroyed on its own earlier in this flush
    // Cleared before the descent, so a second visit returns at once. Children finish before the
    // object's own components are told.
    object.live_ = false;
    for (GameObject* child : object.transform_.children_)
        FinishDestruction(*child);
    const bool ranCreation = object.creationDone_;
    for (auto& c : object.components_) {
        if (c->active_) {
            c->active_ = false;
            c->OnDeactivate();
        }
        if (c->created_ && ranCreation) c->OnDestroyed();
    }
    object.activeInHierarchy_ = false;
}

void World::FlushDestroyed() {
    // Hooks run from here may destroy more objects; repeat until none is left.
    while (destroyPending_) {
        // Reset before the walk: a Destroy called from a hook sets it again and so brings another
        // round.
        destroyPending_ = false;
        TreeSpan roots(treeStack_);
        for (auto& o : objects_)
            if (o->destroyQueued_ && o->live_) roots.stack().push_back(o.get());
        for (std::size_t i = roots.base(); i < roots.end(); ++i)
            FinishDestruction(*roots[i]);
        // Detaching waits until all hooks of this round have run, so they still see the old parent
        // links. A surviving parent must lose its entry here, or it would keep a pointer to freed
        // memory.
        for (std::size_t i = roots.base(); i < roots.end(); ++i) {
            GameObject* r = roots[i];
            if (GameObject* parent = r->transform_.parent_) std::erase(parent->transform_.children_, r);
            r->transform_.parent_ = nullptr;
        }
    }
    PurgeDeadPointers();
}

void World::PurgeDeadPointers() {
    scheduler_.PurgeDead();
    // Only a destruction makes components and objects die; a frame without one leaves the lists as
    // they are.
    if (!purgePending_) return;
    purgePending_ = false;
    auto dead = [](const Component* c) { return !c->alive(); };
    for (auto& list : hookLists_)
        std::erase_if(list, dead);
    std::erase_if(incoming_, dead);
    std::erase_if(startQueue_, dead);
    for (ComponentsOfClass& k : byClass_)
        std::erase_if(k.components, dead);
    // Objects go last, because the tests above read components that these objects own.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

// --- scenes --------------------------------------------------------------------------------------

void World::LoadScene(std::string name) {
    // Only notes the name; Step loads it after the frame's destructions, and the last request of a
    // frame wins.
    pendingScene_ = std::move(name);
}

void World::TearDownScene() {
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !o->persistent_ && o->alive()) Destroy(o.get());
    // Flushed at once, so the old objects have had their hooks and are freed before the systems
    // are told and the next scene is committed.
    FlushDestroyed();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnSceneUnloaded(*this);
}

std::optional<DataError> World::LoadSceneNow(const std::string& name) {
    SceneBuild build;
    try {
        // The new scene is read completely before the old one is touched, so a failed load leaves
        // the current scene running and returns the error.
        build = LoadSceneFile(*this, name);
    } catch (const DataError& e) {
        lastLoadError_ = e;
        return e;
    }
    lastLoadError_.reset();
    TearDownScene();
    sceneName_ = name;
    Commit(build);
    if (trace_.enabled()) trace_.Emit("scene_loaded", {{"scene", name}});
    return std::nullopt;
}

// --- the frame -----------------------------------------------------------------------------------

void World::MergeIncoming() {
    if (incoming_.empty()) return;
    // The hook lists are already in order, so sorting the newcomers alone and merging takes linear
    // time per list. Every component enters all lists; ForEachRunning later drops those without
    // the hook in question.
    StableSortByOrder(incoming_, sortScratch_);
    for (auto& list : hookLists_) {
        scratch_.clear();
        scratch_.reserve(list.size() + incoming_.size());
        std::merge(list.begin(), list.end(), incoming_.begin(), incoming_.end(), std::back_inserter(scratch_),
                   ByOrder);
        list.swap(scratch_);
    }
    incoming_.clear();
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // Both buffers keep their storage from frame to frame; starts queued by these hooks wait for the
    // next frame in the emptied queue.
    std::vector<Component*>& ready = starting_;
    ready.clear();
    ready.swap(startQueue_);
    StableSortByOrder(ready, sortScratch_);
    for (Component* c : ready) {
        if (!c->alive()) continue;
        // Cleared even when the start is skipped below, so that a component which is inactive now
        // is queued again by its next activation.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->OnStart();
    }
}

// Calls `fn` on started, active and living components in order. One activated after this frame's
// RunStarts has not started yet and therefore waits for the next frame. Components that turn out
// to lack the hook are removed after the loop, which keeps the indices valid during it.
template <class Fn>
void World::ForEachRunning(int list, Component::Hook hook, Fn&& fn) {
    MergeIncoming();
    // Components added during this pass wait in `incoming_` until the next phase.
    std::vector<Component*>& running = hookLists_[list];
    const std::size_t n = running.size();
    bool dropped = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = running[i];
        if (c->started_ && c->active_ && c->alive()) {
            fn(*c);
            dropped |= !c->mayHaveHook(hook);
        }
    }
    // Hooks may have added components (still in `incoming_`) but never reorder this list.
    if (dropped) std::erase_if(running, [hook](const Component* c) { return !c->mayHaveHook(hook); });
}

void World::RunDrawingHooks() {
    ForEachRunning(3, Component::kDrawGuiHook, [](Component& c) { c.OnDrawGui(); });
}

void World::Step(float unscaledDelta) {
    time_.unscaledDeltaTime = unscaledDelta;
    // With timeScale 0 this is 0, so scaled time stands still while unscaledTime and frameCount go
    // on.
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.time += static_cast<double>(time_.deltaTime);
    ++time_.frameCount;
    trace_.SetClock(time_.frameCount, time_.time);

    // Systems are walked by index everywhere: one may be added while they run (Preferences::Of makes
    // its system on first use, from a button in a frame), which would move the vector under an iterator.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeginFrame(*this);

    MergeIncoming();
    RunStarts();

    // Collects frame time and spends it in fixed steps. With 1/60 s frames and 0.02 s steps the
    // first frame runs no step and the next five run one each, five steps in six frames.
    physicsAccumulator_ += static_cast<double>(time_.deltaTime);
    const double step = static_cast<double>(time_.fixedDeltaTime);
    // A small tolerance keeps 1/60 s frames from losing a step to rounding.
    while (time_.timeScale > 0.0f && physicsAccumulator_ + 1e-7 >= step) {
        // The time scale is tested before every step, so a hook that pauses the game also stops
        // the remaining steps of this frame; the unspent time stays for later.
        physicsAccumulator_ -= step;
        ForEachRunning(0, Component::kPhysicsStepHook, [](Component& c) { c.OnPhysicsStep(); });
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->PhysicsStep(*this, time_.fixedDeltaTime);
    }

    ForEachRunning(1, Component::kFrameHook, [](Component& c) { c.OnFrame(); });

    // Read again here, because a frame hook may just have paused the game.
    if (time_.timeScale > 0.0f) scheduler_.Run(time_.time, time_.frameCount);

    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Animate(*this, time_.deltaTime);

    ForEachRunning(2, Component::kLateFrameHook, [](Component& c) { c.OnLateFrame(); });

    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Present(*this);

    FlushDestroyed();
    if (pendingScene_) {
        // The request is taken out before loading, so a LoadScene called by a hook during the load
        // is kept and handled at the end of the next frame.
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        if (auto error = LoadSceneNow(name)) Log::Error(error->what());
    }
}

}  // namespace platform
