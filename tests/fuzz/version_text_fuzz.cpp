// The latest version text as the title screen downloads, compares and logs it.
#include "services/check_version.h"
#include "tests/fuzz/fuzz_world.h"

QX_FUZZ_TARGET {
    fuzz::Setup(R"({"app.version": "2.0.1"})");
    fuzz::FuzzWorld w;
    w.http->SetAnswer(w.At("/version.txt"), 200, std::string(fuzz::AsText(data, size)));
    engine::Object* panel = w.world.CreateObject("newVersionAvailable");
    panel->SetActive(false);
    auto* check = w.world.CreateObject("CheckVersion")->AddComponent<services::CheckVersion>();
    check->newVersionAvailable = panel;
    w.Frames(3);
    return 0;
}
