/*
 * Checks the tables through which an object's handle fields are read by name, and the registry
 * that finds a component type by its registered string. ShopPanel's table is chained onto
 * BasePanel's, so one lookup covers both classes. Getters take the component and an entry index
 * and give null for an entry that is unset, out of range or destroyed.
 */
#include "engine/core/fields.h"

#include <gtest/gtest.h>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct BasePanel : Behaviour {
    Handle<Text> title;
    static const FieldTable& Fields() {
        static const FieldTable t = FieldTable().Add("title", &BasePanel::title);
        return t;
    }
};
struct ShopPanel : BasePanel {
    Handle<Object> board;
    std::array<Handle<Text>, 2> prices;
    static const FieldTable& Fields() {
        // Passing the base table in is what makes title reachable from ShopPanel::Fields();
        // without it only board and prices would be found.
        static const FieldTable t = FieldTable(&BasePanel::Fields())
                                        .Add("board", &ShopPanel::board)
                                        .Add("prices", &ShopPanel::prices);
        return t;
    }
};
// FindComponentType goes by this string, not the class name, and the last test looks up exactly
// this text.
QX_COMPONENT_TYPE(ShopPanel, "FieldsTestShopPanel", &ShopPanel::Fields);

TEST(Fields, ResolveToTheObjectsAndForgetDestroyedOnes) {
    World world;
    auto* shop = world.CreateObject("shop")->AddComponent<ShopPanel>();
    shop->title = world.CreateObject("title")->AddComponent<Text>();
    shop->board = world.CreateObject("board");
    shop->prices[1] = world.CreateObject("price1")->AddComponent<Text>();

    const FieldTable& fields = ShopPanel::Fields();
    // The inherited title comes last, so names are not listed base first; the expected order is
    // alphabetical.
    EXPECT_EQ(fields.Names(), (std::vector<std::string>{"board", "prices", "title"}));
    EXPECT_EQ(fields.Find("title")->get(*shop, 0)->Name(), "title");  // from the base table
    EXPECT_EQ(fields.Find("board")->get(*shop, 0)->Name(), "board");
    // A single handle counts as one entry, so index 1 is already past its end.
    EXPECT_EQ(fields.Find("title")->get(*shop, 1), nullptr);
    const auto* prices = fields.Find("prices");
    EXPECT_TRUE(prices->isArray);
    EXPECT_EQ(prices->count(*shop), 2u);
    EXPECT_EQ(prices->get(*shop, 0), nullptr);  // not set
    EXPECT_EQ(prices->get(*shop, 1)->Name(), "price1");
    EXPECT_EQ(prices->get(*shop, 2), nullptr);
    EXPECT_EQ(fields.Find("missing"), nullptr);

    // Destroy is only a request; the object goes at the end of the next frame, after which the
    // handle held in the field reads empty.
    world.Destroy(&shop->board->transform().object());
    world.Frame(0.02f);
    EXPECT_EQ(fields.Find("board")->get(*shop, 0), nullptr);
}

TEST(Fields, FoundFieldsAskTheirFunctionForTheFirstEntryOnly) {
    World world;
    auto* shop = world.CreateObject("shop")->AddComponent<ShopPanel>();
    Object* board = world.CreateObject("board");
    const FieldTable fields = FieldTable().AddFound("board", [board](const Component&) { return board; });
    const auto* field = fields.Find("board");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->isArray);
    EXPECT_EQ(field->get(*shop, 0), board);
    // The function ignores its argument and would return board for any call, so the null here
    // comes from the index check.
    EXPECT_EQ(field->get(*shop, 1), nullptr);
}

TEST(Fields, ComponentTypesFindTheActiveOneFirst) {
    World world;
    const ComponentType* type = FindComponentType("FieldsTestShopPanel");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->find(world), nullptr);

    Object* hidden = world.CreateObject("hidden");
    auto* first = hidden->AddComponent<ShopPanel>();
    hidden->SetActive(false);
    EXPECT_EQ(type->find(world), first);  // only an inactive one: that one
    auto* shown = world.CreateObject("shown")->AddComponent<ShopPanel>();
    // The hidden panel was made first, so creation order alone would still give it; being active
    // takes precedence.
    EXPECT_EQ(type->find(world), shown);
    EXPECT_EQ(FindComponentType("NoSuchPanel"), nullptr);
}

}  // namespace
}  // namespace engine
