// One physics step of N dynamic boxes resting on the ground, through the physics layer and through
// Box2D alone, with bodies allowed to sleep (the usual case: they are asleep when measured) and kept
// awake. Prints how much the layer adds to Box2D's own step; the goal is at most 10%.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "figure_runs.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace {

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 100;  // two seconds: resting bodies that may sleep are asleep by then
constexpr float kBox = 0.5f;       // metres
constexpr float kSpacing = 1.0f;   // metres between box centres

float GroundWidth(int n) {
    return static_cast<float>(n) * kSpacing + 2.0f;
}
float BoxX(int i) {
    return static_cast<float>(i) * kSpacing - 0.5f * GroundWidth(0);
}

void LayerStep(benchmark::State& state, bool canSleep) {
    const int n = static_cast<int>(state.range(0));
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(world);
    platform::GameObject* ground = world.CreateObject("ground");
    ground->transform().setPosition({0.5f * GroundWidth(n), -0.5f});
    ground->AddComponent<platform::BoxCollider2D>()->setSize({GroundWidth(n), 1.0f});
    std::vector<platform::RigidBody2D*> bodies;
    for (int i = 0; i < n; ++i) {
        platform::GameObject* o = world.CreateObject("box");
        o->transform().setPosition({BoxX(i) + 1.0f + 0.5f * GroundWidth(0), 0.5f * kBox});
        platform::RigidBody2D* body = o->AddComponent<platform::RigidBody2D>();
        body->setNeverSleep(!canSleep);
        body->setMass(kBox * kBox);  // density 1, as in the Box2D run
        o->AddComponent<platform::BoxCollider2D>()->setSize({kBox, kBox});
        bodies.push_back(body);
    }
    for (int i = 0; i < kSettleSteps; ++i)
        physics.PhysicsStep(world, kStep);
    for (auto _ : state)
        physics.PhysicsStep(world, kStep);
    int awake = 0;
    for (const platform::RigidBody2D* b : bodies)
        awake += !b->IsSleeping();
    state.counters["awake"] = awake;
    state.SetItemsProcessed(state.iterations() * n);
}

void Box2DStep(benchmark::State& state, bool canSleep) {
    const int n = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetAllowSleeping(canSleep);
    b2BodyDef groundDef;
    groundDef.position.Set(0.5f * GroundWidth(n), -0.5f);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(0.5f * GroundWidth(n), 0.5f);
    world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0.0f);
    b2PolygonShape boxShape;
    boxShape.SetAsBox(0.5f * kBox, 0.5f * kBox);
    b2FixtureDef boxFixture;
    boxFixture.shape = &boxShape;
    boxFixture.density = 1.0f;
    boxFixture.friction = 0.4f;
    for (int i = 0; i < n; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(BoxX(i) + 1.0f + 0.5f * GroundWidth(0), 0.5f * kBox);
        world.CreateBody(&def)->CreateFixture(&boxFixture);
    }
    for (int i = 0; i < kSettleSteps; ++i)
        world.Step(kStep, 8, 3);
    for (auto _ : state)
        world.Step(kStep, 8, 3);
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        awake += b->GetType() == b2_dynamicBody && b->IsAwake();
    state.counters["awake"] = awake;
    state.SetItemsProcessed(state.iterations() * n);
}

void LayerAsleep(benchmark::State& s) {
    LayerStep(s, true);
}
void Box2DAsleep(benchmark::State& s) {
    Box2DStep(s, true);
}
void LayerAwake(benchmark::State& s) {
    LayerStep(s, false);
}
void Box2DAwake(benchmark::State& s) {
    Box2DStep(s, false);
}

BENCHMARK(LayerAsleep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2DAsleep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayerAwake)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2DAwake)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Remembers the time per step of every run so the ratios can be printed at the end. With
// --benchmark_repetitions the medians are used (the machine may be shared and noisy); CPU time is
// printed too, as it suffers less from other load.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    struct Times {
        double realNs = 0.0;
        double cpuNs = 0.0;
        bool median = false;
    };
    std::map<std::string, Times> perStep;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            const bool median = bench::IsMedian(r);
            Times& t = perStep[r.run_name.str()];
            if (t.median && !median) continue;
            // Reported in microseconds.
            t = {r.GetAdjustedRealTime() * 1000.0, r.GetAdjustedCPUTime() * 1000.0, median};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nlayer / Box2D time per step (goal: at most 1.10)\n");
    for (const char* mode : {"Asleep", "Awake"}) {
        for (const char* n : {"100", "1000", "5000"}) {
            const auto layer = reporter.perStep.find(std::string("Layer") + mode + "/" + n);
            const auto box2d = reporter.perStep.find(std::string("Box2D") + mode + "/" + n);
            if (layer == reporter.perStep.end() || box2d == reporter.perStep.end()) continue;
            const RatioReporter::Times& l = layer->second;
            const RatioReporter::Times& b = box2d->second;
            std::printf("  %-6s %5s boxes: %9.1f us vs %9.1f us  ratio %.3f   (cpu %9.1f vs %9.1f, %.3f)%s\n",
                        mode, n, l.realNs / 1000.0, b.realNs / 1000.0, l.realNs / b.realNs, l.cpuNs / 1000.0,
                        b.cpuNs / 1000.0, l.cpuNs / b.cpuNs, l.median && b.median ? "  medians" : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
