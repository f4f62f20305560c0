#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/present/text_mesh.h"

namespace battle {

// A floating label that announces a payout above whoever paid it, then goes. The payer creates
// it and sets the amount in the same frame, before the label's first frame. One made from a
// template (PlacePickupLabel) is switched off when its time is up and placed again by the next
// payout of the same template, shown from the start again; any other destroys itself.
class PickupLabel : public engine::Behaviour {
  public:
    float moveSpeed = 0;
    float alphaSpeed = 0;
    float destroyTime = 0;
    engine::Handle<engine::TextMesh> text;
    engine::Color alpha;

    const engine::MethodTable& Methods() const override;
    // The room for its text and (the first time) the method table and name its start step's
    // timer uses: made in its create step, or ahead by PrepareLabel.
    void MakeRoom();

  protected:
    struct Row {
        const char* english;
        const char* korean;
        float moveSpeed, alphaSpeed, destroyTime;
    };
    virtual const Row& Kind() const = 0;
    virtual std::int32_t Amount() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    // Reads the kind's row, writes the text and starts the label's time.
    void Show();
    // Its time is up: switched off and kept for the next payout of its template.
    void Park();

    engine::Color shownColor_;  // the text's colour when first shown, before any fading
    bool colorKept_ = false;
};

class RubyText : public PickupLabel {
  public:
    std::int32_t ruby = 0;

  protected:
    const Row& Kind() const override;
    std::int32_t Amount() const override { return ruby; }
};

class BlueRubyText : public PickupLabel {
  public:
    std::int32_t ruby = 0;

  protected:
    const Row& Kind() const override;
    std::int32_t Amount() const override { return ruby; }
};

class CosmicText : public PickupLabel {
  public:
    std::int32_t cosmic = 0;

  protected:
    const Row& Kind() const override;
    std::int32_t Amount() const override { return cosmic; }
};

class DarkStoneText : public PickupLabel {
  public:
    std::int32_t stone = 0;

  protected:
    const Row& Kind() const override;
    std::int32_t Amount() const override { return stone; }
};

class TitaniumText : public PickupLabel {
  public:
    std::int32_t titanium = 0;

  protected:
    const Row& Kind() const override;
    std::int32_t Amount() const override { return titanium; }
};

// A label made from `label` at `at` and given `amount` (saturated to 32 bits) through its amount
// field before its first frame; nothing without a template. For RubyText, BlueRubyText,
// CosmicText and DarkStoneText.
template <class Label>
void PlacePickupLabel(std::int32_t Label::*field, const engine::TemplateRef& label, engine::Vector3 at,
                      std::int64_t amount);

// Makes one label from `label` with the scene, switched off and kept as one whose time is up, so
// that the battle's first payout of that template places it again (as a new label, shown from
// its start step) instead of making a label on the payout's frame.
void PrepareLabel(engine::World& world, const engine::TemplateRef& label);

}  // namespace battle
