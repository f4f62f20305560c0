/*
 * Builds the character showcase in a world from a finished table. The shared materials are made
 * first, then the camera, the screen object with its GenerateGUI, one object tree per character
 * and last the canvas. In-scene parts and variants become objects at once, while presets, the
 * other variants and the list rows are handed over as templates. Each character's ItemsHolder
 * receives its slots in table order, and GenerateGUI ties everything together by holding those
 * holders, the two canvas columns and the row templates.
 */
#include "scenes/showcase_scene.h"

#include <map>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/present/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/camera_movement.h"
#include "lobby/character_rotate.h"
#include "lobby/generate_gui.h"
#include "lobby/items_configuration.h"
#include "lobby/options_holder.h"
#include "lobby/preset_character.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/showcase_table.h"
#include "scenes/ui_element.h"

namespace scenes {

namespace {

using engine::Object;
using engine::World;

// One material object per palette entry, shared by every renderer that wears it; templates
// copied later hold it too.
using Palette = std::shared_ptr<const std::map<std::string, engine::MaterialRef>>;

// Keeps the order of the names, since a name's position is its material slot on the renderer. A
// name missing from the palette makes at() throw std::out_of_range; ParseShowcaseTable rejects
// such names, and a table built in code has to keep the same rule.
std::vector<engine::MaterialRef> Wear(const Palette& palette, const std::vector<std::string>& names) {
    std::vector<engine::MaterialRef> out;
    for (const std::string& n : names) out.push_back(palette->at(n));
    return out;
}

// The part's renderer on `o` itself.
void Dress(Object& o, const ShowcasePart& part, const Palette& palette) {
    // The conditional needs one pointer type for both branches; casting the skinned renderer to
    // the base lets the other pointer convert to it.
    engine::Renderer* r = part.skinned ? static_cast<engine::Renderer*>(o.AddComponent<engine::SkinnedMeshRenderer>())
                                       : o.AddComponent<engine::MeshRenderer>();
    r->SetMaterials(Wear(palette, part.materials));
}

// Makes a child of the parent for the part, unlike Dress, which puts the renderer on an object
// that already exists.
Object* Part(Object& parent, const ShowcasePart& part, const Palette& palette) {
    Object* o = parent.world().CreateObject(part.name, &parent.transform());
    o->transform().SetLocalPosition(part.position);
    Dress(*o, part, palette);
    return o;
}

void Animate(Object& o, const ShowcaseAnimation& a) {
    auto* animation = o.AddComponent<engine::Animation>(a.clips, a.defaultClip);
    // The model stands still until the viewer picks a clip.
    animation->SetPlayAutomatically(false);
}

// The lambda holds its own copy of the preset and a share of the palette, so the template does not
// depend on the table or the builder staying alive.
engine::TemplateRef PresetTemplate(const ShowcasePreset& preset, const Palette& palette) {
    return engine::MakeTemplate(preset.name, [preset, palette](Object& root) {
        for (const ShowcasePart& part : preset.body) Part(root, part, palette);
        if (preset.animation) Animate(root, *preset.animation);
    });
}

// The renderer goes on the template's root rather than on a child, and the model's position is not
// applied: for such a variant the parser does not read one.
engine::TemplateRef VariantTemplate(const ShowcasePart& model, const Palette& palette) {
    return engine::MakeTemplate(model.name, [model, palette](Object& root) { Dress(root, model, palette); });
}

// A repeated name would replace the earlier material, so names must be unique; the parser checks
// that. The result converts to a pointer to a const map, so users of the palette cannot add or
// swap entries.
Palette MakePalette(const ShowcaseTable& table) {
    auto palette = std::make_shared<std::map<std::string, engine::MaterialRef>>();
    for (const ShowcaseMaterial& m : table.materials) (*palette)[m.name] = engine::MakeMaterial(m.name, m.color);
    return palette;
}

// Lives for one BuildShowcase call. It refers to the world and the table without owning them, so
// both must outlast Build, while the palette is shared and may live on inside templates.
class ShowcaseBuilder {
  public:
    ShowcaseBuilder(World& world, const ShowcaseTable& table)
        : world_(world), table_(table), palette_(MakePalette(table)) {}

    void Build() {
        Camera();
        Object* screen = world_.CreateObject("GenerateGUI");
        auto* gui = screen->AddComponent<lobby::GenerateGUI>();
        screen->AddComponent<lobby::CharacterRotate>()->rotationSpeed = table_.rotationSpeed;
        // Only the character at index 0 starts shown. With an empty table no character is added,
        // but the camera, the screen object and the canvas are still made.
        for (std::size_t i = 0; i < table_.characters.size(); ++i)
            gui->characters.emplace_back(Character(table_.characters[i], i == 0));
        Canvas(*gui);
    }

  private:
    void Camera() {
        Object* camera = world_.CreateObject("mainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition(table_.cameraPosition);
        camera->transform().SetEulerAngles(table_.cameraAngles);
        world_.CreateObject("CameraMovement")->AddComponent<lobby::CameraMovement>()->mainCamera = camera;
    }

    lobby::ItemsHolder* Character(const ShowcaseCharacter& c, bool shown) {
        Object* root = world_.CreateObject(c.name);
        root->transform().SetPosition(c.position);
        root->transform().SetEulerAngles({0, c.yaw, 0});
        for (const ShowcasePart& part : c.body) Part(*root, part, palette_);
        if (c.animation) Animate(*root, *c.animation);

        auto* holder = root->AddComponent<lobby::ItemsHolder>();
        for (const ShowcaseSlot& s : c.slots) {
            lobby::ItemsConfiguration slot;
            slot.displayName = s.displayName;
            slot.counter = s.counter;
            // The socket is an empty object that only marks a place under the character; it gets
            // no renderer.
            if (s.slot) {
                Object* socket = world_.CreateObject(s.slot->name, &root->transform());
                socket->transform().SetLocalPosition(s.slot->position);
                slot.slot = socket;
            }
            for (std::size_t v = 0; v < s.variants.size(); ++v) {
                const ShowcaseVariant& variant = s.variants[v];
                lobby::ItemsConfiguration::item entry;
                if (variant.inScene) {
                    // The model hangs under the character's root, not under the socket, so its
                    // position is relative to the character. Every in-scene variant is created
                    // here: with three of them and a counter of 1, the models at 0 and 2 exist but
                    // are inactive.
                    Object* model = Part(*root, variant.model, palette_);
                    // Only the slot's chosen variant starts shown.
                    model->SetActive(v == static_cast<std::size_t>(s.counter));
                    entry.model = model;
                } else {
                    entry.templateModel = VariantTemplate(variant.model, palette_);
                }
                // Names are resolved to the palette's shared objects here, so a choice in a row is
                // the same material object that the renderers wear.
                for (const ShowcaseMaterialSlot& m : variant.materials)
                    entry.materials.push_back(lobby::Materials{Wear(palette_, m.aviableMaterials), m.counter});
                slot.items.push_back(std::move(entry));
            }
            holder->itemsConfiguration.push_back(std::move(slot));
        }
        // An empty preset list still adds the component with nothing in it; only an absent list
        // leaves the character without one.
        if (c.presets) {
            auto* presets = root->AddComponent<lobby::PresetCharacter>();
            for (const ShowcasePreset& p : *c.presets) presets->characters.push_back(PresetTemplate(p, palette_));
        }
        // Characters after the first start hidden; the screen shows the one chosen.
        root->SetActive(shown);
        return holder;
    }

    void Canvas(lobby::GenerateGUI& gui) {
        Object* canvas = world_.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        gui.itemsUIHolder = UiElement(world_, canvas->transform(), "itemsUIHolder", {-700, 0}, {400, 1000});
        gui.rightHolder = UiElement(world_, canvas->transform(), "rightHolder", {700, 0}, {400, 1000});
        // Both row templates capture nothing and reach the world through the root they are given,
        // so neither refers back to this builder.
        gui.assetHolder = engine::MakeTemplate("assetHolder", [](Object& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 160});
            World& w = root.world();
            UiElement(w, root.transform(), "title", {0, 50}, {400, 40})->AddComponent<engine::Text>();
        });
        gui.optionHodler = engine::MakeTemplate("optionHodler", [](Object& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 50});
            World& w = root.world();
            auto* row = root.AddComponent<lobby::OptionsHolder>();
            row->previousButton = UiElement(w, root.transform(), "previousButton", {-170, 0}, {50, 50})
                                      ->AddComponent<engine::Button>();
            Object* list = UiElement(w, root.transform(), "assetList", {0, 0}, {280, 50});
            auto* dropdown = list->AddComponent<engine::Dropdown>();
            dropdown->captionText =
                UiElement(w, list->transform(), "label", {0, 0}, {260, 40})->AddComponent<engine::Text>();
            row->assetList = dropdown;
            row->nextButton =
                UiElement(w, root.transform(), "nextButton", {170, 0}, {50, 50})->AddComponent<engine::Button>();
        });
    }

    World& world_;
    const ShowcaseTable& table_;
    Palette palette_;
};

void Build(World& w) {
    // Without a table the screen opens empty (the reason was logged when it was read).
    static const ShowcaseTable kEmpty;
    // Asked for at each build of the scene, so a table loaded in the meantime is used the next
    // time the scene opens.
    const ShowcaseTable* table = CurrentShowcaseTable();
    BuildShowcase(w, table ? *table : kEmpty);
}

QX_SCENE(kShowcase, "showcase", Build);

}  // namespace

void BuildShowcase(World& world, const ShowcaseTable& table) {
    // The batch must be a named variable: it then stays open until the function returns and covers
    // the whole build, whereas a temporary would end on this line.
    World::Batch batch(world);
    ShowcaseBuilder(world, table).Build();
}

}  // namespace scenes
