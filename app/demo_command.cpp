/*
 * Runs a one-scene world headless for four simulated seconds and prints a line for each copy made
 * or ended. RunDemo seeds the generator, loads the scene and steps it; Spawner re-arms itself
 * through Invoke until five copies exist, and each Pulse waits out its own lifetime and then
 * destroys its object. The last copy is made at about 0.25 + 4 * 0.5 = 2.25 s and lives at most
 * 1.5 s, so it ends by about 3.75 s, inside the run.
 */
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/random.h"

// A small scene that exercises the engine until the game's own scenes take over: a spawner
// copies a template on a delayed call, each copy lives through a routine and destroys itself.
namespace app {
namespace {

struct Pulse : engine::Behaviour {
    int frames = 0;
    float lifetime = 1;
    void OnStart() override { StartRoutine(Live()); }
    void OnFrame() override { frames++; }
    engine::Routine Live() {
        co_await engine::WaitSeconds{lifetime};
        std::printf("t=%5.2fs  %s ends after %d frames\n", engine::Time::Now(), name().c_str(), frames);
        object().world().Destroy(&object());
    }
};

struct Spawner : engine::Behaviour {
    engine::TemplateRef pulse;
    int made = 0;
    void Spawn() {
        // The position uses made before the increment and the name uses it after: the first copy
        // stands at x = 0 and is called pulse-1.
        engine::Object* o =
            object().world().Instantiate(pulse, {float(made), 0, 0}, engine::Quaternion::Identity());
        o->SetName("pulse-" + std::to_string(++made));
        o->GetComponent<Pulse>()->lifetime = engine::Rng().Range(0.5f, 1.5f);
        std::printf("t=%5.2fs  %s made\n", engine::Time::Now(), o->Name().c_str());
        if (made < 5) Invoke("Spawn", 0.5f);
    }
    void OnStart() override { Invoke("Spawn", 0.25f); }
    const engine::MethodTable& Methods() const override {
        // The string added here has to equal the one given to Invoke, which names the method by
        // text.
        static const engine::MethodTable t =
            engine::MethodTable(&Behaviour::Methods()).Add("Spawn", &Spawner::Spawn);
        return t;
    }
};

}  // namespace

int RunDemo(const Options& options) {
    engine::Rng().Seed(options.seed);
    engine::World world;
    engine::SceneRegistry scenes;
    scenes.Register(0, "demo", [](engine::World& w) {
        auto* s = w.CreateObject("Spawner")->AddComponent<Spawner>();
        s->pulse = engine::MakeTemplate("pulse", [](engine::Object& root) { root.AddComponent<Pulse>(); });
    });
    world.UseSceneRegistry(scenes);
    world.LoadSceneNow(0);
    engine::HeadlessRunner runner(world);
    auto frames = runner.RunSeconds(4.0);
    std::printf("demo: %lld frames, %.2f s of game time, %zu objects left\n", static_cast<long long>(frames),
                world.clock().time, world.ObjectCount());
    return 0;
}

QX_COMMAND("demo", "demo", "run a short headless engine demo and print what happened", RunDemo);

}  // namespace app
