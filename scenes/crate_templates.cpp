/*
 * Makes the templates of the loot crates and of their ruby labels, and builds the hidden item
 * pop-up. CrateTemplate keeps one template per kind, made at the first request; its builder calls
 * Build, where Body puts on what the crates share and hands back the crate component for the
 * kind's own labels, effects and item names. The template cache, the label templates and the
 * opening sounds are function-local statics that are kept once made. BuildItemPopup stands apart
 * from this: it creates its objects straight in the given world.
 */
#include "scenes/crate_templates.h"

#include <string>
#include <vector>

#include "battle/currency_crates.h"
#include "battle/item_crate.h"
#include "battle/pickup_labels.h"
#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/battle_units.h"
#include "scenes/ui_element.h"
#include "state/pause_panels.h"

namespace scenes {

using engine::Object;
using engine::TemplateRef;

namespace {

// An unknown name gives a negative number, which could not serve as a layer index, so it is
// replaced by layer 0.
int Layer(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? 0 : layer;
}

// The position is relative to the parent, which is set at creation, before the position is
// applied.
Object* Child(Object& parent, const char* name, engine::Vector3 local) {
    Object* o = parent.world().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

// `loop` decides both whether the effect repeats and whether it starts by itself: without it, the
// effect is a one-second burst that waits until it is played.
engine::ParticleEffect* Effect(Object& parent, const char* name, bool loop = false) {
    auto* e = Child(parent, name, {})->AddComponent<engine::ParticleEffect>();
    e->SetPlayOnAwake(loop);
    e->SetLoop(loop);
    e->SetDuration(1);
    return e;
}

// What every crate carries: one collider the squad's attacks find, the hits-left text, the
// opening animation and sound, and the label point.
template <class Crate>
Crate& Body(Object& root) {
    root.SetTag("Monster");
    root.SetLayer(Layer("Monster"));
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = {1.2f, 1.2f, 1.2f};
    // Half of the 1.2 height, so the box rests on the crate's origin and reaches from 0 to 1.2.
    box->center = {0, 0.6f, 0};
    auto* audio = root.AddComponent<engine::AudioSource>();
    audio->SetPlayOnAwake(false);
    auto* anim = root.AddComponent<engine::Animation>(std::vector<engine::AnimationClip>{{"Open", 1, false}});
    // The clip must wait until the crate is opened instead of running when the crate appears.
    anim->SetPlayAutomatically(false);

    // Added after the collider, sound source and animation, so that a lookup on this object finds
    // them however early the crate makes it.
    auto* crate = root.AddComponent<Crate>();
    // A static in a function template exists once per instantiation, so each crate class gets its
    // own clip, made when its first crate is built.
    static const engine::AudioClipRef open = engine::MakeAudioClip("CrateOpen", 1);
    crate->audioClip = open;
    crate->audioPlayer = audio;  // what the classes that look it up at start find too
    auto* hits = Child(root, "HpText", {0, 1.8f, 0})->AddComponent<engine::TextMesh>();
    // The count comes from the crate class itself, so the crate must exist first. A crate of 10
    // hits starts with "10/10".
    const std::string n = std::to_string(crate->HitCount());
    hits->SetText(n + "/" + n);
    crate->hpText = hits;
    return *crate;
}

// A template because it relies only on the three field names, not on a common base class. The
// label is a parameter so that the blue ruby crate can pass its own.
template <class Crate>
void Rubies(Object& root, Crate& crate, const TemplateRef& label) {
    crate.rubyText = label;
    crate.hudpos = Child(root, "hudpos", {0, 2.2f, 0});
    crate.rubyParticle = Effect(root, "RubyParticle");
}

void Stones(Object& root, battle::ItemCrate& crate) {
    crate.stoneText = StoneLabelTemplate();
    // Sits 0.4 above the ruby label's point at 2.2, so the two payouts of one crate do not cover
    // each other.
    crate.stoneHudPos = Child(root, "stoneHudPos", {0, 2.6f, 0});
    crate.dropStoneParticle = Effect(root, "DropStoneParticle");
}

// Returns the object and not the effect, since the crates keep their glow as an object.
Object* Glow(Object& root, const char* name) {
    Object* glow = Child(root, name, {0, 0.6f, 0});
    glow->AddComponent<engine::ParticleEffect>()->SetLoop(true);
    return glow;
}

// Dresses an empty root as the given kind. Body has to come first in each case because the other
// helpers write into the crate it returns. There is no default case, so a kind added to the enum
// without a case here would leave its root bare.
void Build(CrateKind kind, Object& root) {
    using namespace battle;
    switch (kind) {
        case CrateKind::Supply: {
            auto& c = Body<CrateState>(root);
            Rubies(root, c, RubyLabelTemplate());
            c.ruby = "Ruby";
            c.armor = "Armor";
            c.gun = "Gun";
            c.amp = "Amp";
            c.boots = "Boots";
            return;
        }
        case CrateKind::Purple: {
            auto& c = Body<PurpleCrate>(root);
            Rubies(root, c, RubyLabelTemplate());
            c.purpleParticle = Glow(root, "PurpleParticle");
            c.ruby = "Ruby";
            c.droneAmp = "DroneAmp";
            c.mechBoots = "MechBoots";
            c.mechSuit = "MechSuit";
            c.missileBojo = "MissileBojo";
            return;
        }
        case CrateKind::Golden: {
            auto& c = Body<GoldenCrate>(root);
            Rubies(root, c, RubyLabelTemplate());
            c.yellowParticle = Glow(root, "YellowParticle");
            c.commanderRifle = "CommanderRifle";
            c.commanderPistol = "CommanderPistol";
            c.tankParts = "TankParts";
            c.lightBomb = "LightBomb";
            return;
        }
        case CrateKind::Golden2: {
            auto& c = Body<GoldenCrate2>(root);
            Rubies(root, c, RubyLabelTemplate());
            c.yellowParticle = Glow(root, "YellowParticle");
            c.mechPistol = "MechPistol";
            c.mechRifle = "MechRifle";
            c.droneParts = "DroneParts";
            return;
        }
        // This kind and Golden4 pay stones as well as rubies, so they are the two that call Stones
        // and carry a second label point.
        case CrateKind::Golden3: {
            auto& c = Body<GoldenCrate3>(root);
            Rubies(root, c, RubyLabelTemplate());
            Stones(root, c);
            c.yellowParticle = Glow(root, "YellowParticle");
            c.generalHelmet = "GeneralHelmet";
            c.generalSuit = "GeneralSuit";
            c.generalRifle = "GeneralRifle";
            c.blueRuby = "BlueRuby";
            return;
        }
        case CrateKind::Golden4: {
            auto& c = Body<GoldenCrate4>(root);
            Rubies(root, c, RubyLabelTemplate());
            Stones(root, c);
            c.yellowParticle = Glow(root, "YellowParticle");
            c.plasmaHelmet = "PlasmaHelmet";
            c.plasmaSuit = "PlasmaSuit";
            c.plasmaRifle = "PlasmaRifle";
            c.blueRuby = "BlueRuby";
            return;
        }
        case CrateKind::WorldBossRuby:
            // Body is evaluated as an argument, so the crate is complete before Rubies starts to
            // fill it. These crates carry no item names, so no reference to them is kept.
            Rubies(root, Body<WorldBossRubyCrate>(root), RubyLabelTemplate());
            return;
        case CrateKind::BlueRuby:
            Rubies(root, Body<BlueRubyCrate>(root), BlueRubyLabelTemplate());
            return;
        // Sets its label point and effect by hand because its fields are called cosmicText and
        // cosmicParticle, which Rubies cannot fill; the label point has the same height of 2.2.
        case CrateKind::Cosmic: {
            auto& c = Body<CosmicCrate>(root);
            c.cosmicText = CosmicLabelTemplate();
            c.hudpos = Child(root, "hudpos", {0, 2.2f, 0});
            c.cosmicParticle = Effect(root, "CosmicParticle");
            return;
        }
        case CrateKind::Ruby:
            Rubies(root, Body<RubyCrate>(root), RubyLabelTemplate());
            return;
    }
}

// The names follow the crate classes and not the enumerators, so Supply becomes "CrateState".
const char* NameOf(CrateKind kind) {
    switch (kind) {
        case CrateKind::Supply:
            return "CrateState";
        case CrateKind::Purple:
            return "PurpleCrate";
        case CrateKind::Golden:
            return "GoldenCrate";
        case CrateKind::Golden2:
            return "GoldenCrate2";
        case CrateKind::Golden3:
            return "GoldenCrate3";
        case CrateKind::Golden4:
            return "GoldenCrate4";
        case CrateKind::WorldBossRuby:
            return "WorldBossRubyCrate";
        case CrateKind::BlueRuby:
            return "BlueRubyCrate";
        case CrateKind::Cosmic:
            return "CosmicCrate";
        case CrateKind::Ruby:
            return "RubyCrate";
    }
    // Reached only by a value outside the enumerators, and needed so that each path returns a
    // name.
    return "Crate";
}

}  // namespace

TemplateRef CrateTemplate(CrateKind kind) {
    // One slot per kind, indexed by the enumerator's value: Supply is 0 and Ruby is 9. An eleventh
    // kind needs a larger vector, as the index is not checked. The vector is not resized later, so
    // the reference below stays valid.
    static std::vector<TemplateRef> made(10);
    TemplateRef& t = made[static_cast<std::size_t>(kind)];
    // The kind is captured by value because the builder outlives this call.
    if (!t) t = engine::MakeTemplate(NameOf(kind), [kind](Object& root) { Build(kind, root); });
    return t;
}

TemplateRef CosmicCrateTemplate() {
    return CrateTemplate(CrateKind::Cosmic);
}

TemplateRef RubyLabelTemplate() {
    static const TemplateRef t = engine::MakeTemplate("RubyText", [](Object& root) {
        root.AddComponent<engine::TextMesh>()->SetColor(engine::Color::FromBytes(255, 70, 90));
        root.AddComponent<battle::RubyText>();
    });
    return t;
}

TemplateRef BlueRubyLabelTemplate() {
    static const TemplateRef t = engine::MakeTemplate("BlueRubyText", [](Object& root) {
        root.AddComponent<engine::TextMesh>()->SetColor(engine::Color::FromBytes(80, 160, 255));
        root.AddComponent<battle::BlueRubyText>();
    });
    return t;
}

Object* BuildItemPopup(engine::World& w, engine::Transform& canvas) {
    // Lives until the function returns, so the batch spans the whole build, including the final
    // SetActive.
    engine::World::Batch batch(w);
    Object* panel = UiElement(w, canvas, "GetItemUI", {0, 0}, {1920, 1080});
    panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    Object* back = UiElement(w, panel->transform(), "Background", {0, 0}, {900, 600});
    back->AddComponent<engine::Image>();
    Object* card = UiElement(w, back->transform(), "GetItemBackground", {0, 40}, {800, 440});
    card->AddComponent<engine::Image>();
    // The crates find these by their order: name, description, amount, picture.
    UiElement(w, card->transform(), "ItemName", {0, 170}, {700, 60})->AddComponent<engine::Text>();
    UiElement(w, card->transform(), "ItemExp", {0, -120}, {700, 120})->AddComponent<engine::Text>();
    UiElement(w, card->transform(), "ItemEA", {250, -40}, {200, 60})->AddComponent<engine::Text>();
    UiElement(w, card->transform(), "ItemImg", {0, 40}, {200, 200})->AddComponent<engine::Image>();

    // Hung on the background and not on the card, so that the card keeps just the four children
    // the crates find by order.
    Object* close = UiElement(w, back->transform(), "CloseButton", {0, -250}, {240, 70});
    close->AddComponent<engine::Image>();
    auto* cancel = close->AddComponent<state::Cancel>();
    cancel->UI = panel;
    auto* button = close->AddComponent<engine::Button>();
    // Methods are bound by name, so renaming one in state::Cancel means changing the string here
    // too. Both run on a single click.
    button->onClick.AddBinding(*cancel, "onClick");
    button->onClick.AddBinding(*cancel, "offPause");
    UiElement(w, close->transform(), "ItemConfirm", {0, 0}, {240, 70})->AddComponent<engine::Text>()->text = "확인";
    // Hidden only after the whole tree is built; the caller receives the root, which is what has
    // to be switched on to show it.
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
