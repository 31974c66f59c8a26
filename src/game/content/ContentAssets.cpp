/*
 * Gathers asset names from the content records, each with the place it was written, into one flat
 * list, and checks assets in two separate ways. AssetFields looks at the item records alone and
 * reports empty fields that needsOf says the item's type requires. AssetsExist walks the result of
 * ListAssets and puts each entry to the caller's function, so it loads nothing itself.
 */
#include "game/content/ContentAssets.h"

namespace game {

namespace {

// The fields an item of each type is shown with (equipment room, match field, shop).
struct Needs {
    bool model, firstPerson, material;
};

// A glove gives {false, false, true}: its material is required, while its two model fields may
// stay empty.
Needs needsOf(ItemType type) {
    switch (type) {
        case ItemType::bow:
        case ItemType::arrow:
        case ItemType::quiver:
            return {true, false, false};
        case ItemType::bowString:
        case ItemType::glove:
            return {false, false, true};
        case ItemType::character:
            return {true, true, false};
        case ItemType::None:
            break;
    }
    return {false, false, false};
}

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Material:
            return "material";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Font:
            return "font";
    }
    return "";
}

std::vector<AssetReference> ListAssets(const ContentFolder& c) {
    std::vector<AssetReference> out;
    auto add = [&](AssetKind kind, const std::string& name, const char* file, const std::string& record,
                   const char* field) {
        // Empty names are left out, so AssetsExist never sees them; for items, AssetFields is the
        // check that reports a required name left empty.
        if (!name.empty()) out.push_back({kind, name, file, record, field});
    };
    for (const auto& l : c.items) {
        const auto& i = *l.itemData;
        const char* f = ContentFolder::kItemsFile;
        add(AssetKind::Template, i.resItemTemplate, f, i.id, "resItemTemplate");
        add(AssetKind::Template, i.resItem1stTemplate, f, i.id, "resItem1stTemplate");
        add(AssetKind::Template, i.resShowcaseTemplate, f, i.id, "resShowcaseTemplate");
        add(AssetKind::Material, i.resItemMaterial, f, i.id, "resItemMaterial");
        add(AssetKind::Sprite, i.itemSprite, f, i.id, "itemSprite");
    }
    for (const auto& l : c.rivals)
        add(AssetKind::Sprite, l.charInfoData->faceSprite, ContentFolder::kRivalsFile, l.charInfoData->id,
            "faceSprite");
    for (const auto& l : c.backgrounds) {
        const auto& b = *l.bgData;
        const char* f = ContentFolder::kBackgroundsFile;
        add(AssetKind::Template, b.resBgTemplate, f, b.id, "resBgTemplate");
        add(AssetKind::Texture, b.resLightmap, f, b.id, "resLightmap");
        add(AssetKind::Sprite, b.bgSprite, f, b.id, "bgSprite");
    }
    // The rows share one record name, so the report shows which font is meant but not which
    // language row named it.
    for (const auto& row : c.appData.localData)
        add(AssetKind::Font, row.font, ContentFolder::kAppDataFile, "appData", "localData.font");
    // This list is kept by hand: an option type left out of it never has its icon checked. The
    // amount is 0 because only the icon name is wanted from the temporary option.
    for (ItemOptionType t :
         {ItemOptionType::Range, ItemOptionType::ShakeDecrease, ItemOptionType::WindDecrease,
          ItemOptionType::BullsShot, ItemOptionType::ExtendArrow, ItemOptionType::AimTimeExtend})
        add(AssetKind::Sprite, ItemOptionData(t, 0).GetOptIcon(), "(code)", std::string(EnumName(t)),
            "GetOptIcon");
    return out;
}

namespace check {

void AssetFields(const ContentFolder& c, ContentProblems& problems) {
    for (const auto& l : c.items) {
        const auto& i = *l.itemData;
        Needs n = needsOf(i.itemType);
        std::string type(EnumName(i.itemType));
        // An unwanted field passes whether filled or not; if it is filled, ListAssets still lists
        // it and its asset must exist.
        auto need = [&](bool wanted, const std::string& value, const char* field) {
            if (wanted && value.empty())
                problems.add(ContentFolder::kItemsFile, i.id, field,
                             "a " + type + " item is shown with this asset");
        };
        need(n.model, i.resItemTemplate, "resItemTemplate");
        need(n.firstPerson, i.resItem1stTemplate, "resItem1stTemplate");
        need(n.material, i.resItemMaterial, "resItemMaterial");
        // The showcase is needed by each type except None, so it is decided here and has no flag
        // in Needs.
        need(i.itemType != ItemType::None, i.resShowcaseTemplate, "resShowcaseTemplate");
    }
}

void AssetsExist(const ContentFolder& c, const std::function<bool(const AssetReference&)>& exists,
                 ContentProblems& problems) {
    // A name used by two records is asked about once for each, so both places appear in the
    // report.
    for (const auto& a : ListAssets(c))
        if (!exists(a))
            problems.add(
                a.file, a.record, a.field,
                "no " + std::string(AssetKindName(a.kind)) + " \"" + a.name + "\" among the resources");
}

}  // namespace check

}  // namespace game
