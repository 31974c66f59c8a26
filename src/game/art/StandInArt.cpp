#include "game/art/StandInArt.h"

#include <exception>
#include <functional>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/store/Resources.h"
#include "game/art/ArtSheet.h"
#include "game/art/AssetPaths.h"
#include "game/art/FieldModels.h"
#include "game/art/IconArt.h"
#include "game/art/ItemModels.h"
#include "game/art/PictureArt.h"
#include "game/art/UiIconArt.h"
#include "game/art/UiSpriteArt.h"
#include "game/content/ItemOptionData.h"

namespace game {

namespace {

using nlohmann::json;

// The last part of an asset name, which names a template's root object ("items/bw01" is "bw01").
std::string rootName(const std::string& asset) {
    auto slash = asset.find_last_of('/');
    return slash == std::string::npos ? asset : asset.substr(slash + 1);
}

// Lives only as long as installStandInArt runs, while its makers outlive it. That is why the
// lambdas hold looks and names by value and never capture the installer itself.
class Installer {
public:
    Installer(eng::Resources& resources, ArtSheet sheet) : resources_(resources), sheet_(std::move(sheet)) {}

    template <typename Build>
    void templ(const std::string& name, Build build) {
        // Content that names no such asset is skipped and not counted.
        if (name.empty()) return;
        const std::string path = TemplatePath(name);
        resources_.provide<eng::Template>(path, [path, root = rootName(name), build] {
            json tree = build();
            // Replaces whatever name the builder gave the root, so it matches the last part of the
            // asset's name.
            tree["name"] = root;
            return eng::Template::fromJson(tree, "stand-in " + path);
        });
        ++count_;
    }

    template <typename Paint>
    void texture(const std::string& path, Paint paint, glm::vec4 border = {0, 0, 0, 0}) {
        resources_.provide<eng::Texture>(path, [path, paint, border] {
            return eng::Texture(path, paint(), eng::Texture::Wrap::Clamp, border);
        });
        ++count_;
    }
    template <typename Paint>
    void sprite(const std::string& name, Paint paint, glm::vec4 border = {0, 0, 0, 0}) {
        if (!name.empty()) texture(SpritePath(name), std::move(paint), border);
    }

    void item(const ItemOriginalData& i) {
        const Look look = sheet_.item(i.id, i.itemType);
        const Look bow = sheet_.item("", ItemType::bow);
        const Look stand = sheet_.stand();
        // Stays empty for None, in which case no template is made. std::function gives the
        // different lambdas one type, so the item and its showcase can share the model.
        std::function<json()> model;
        switch (i.itemType) {
            case ItemType::bow:
                model = [look] { return art::bowModel(look); };
                break;
            case ItemType::arrow:
                model = [look] { return art::arrowModel(look); };
                break;
            case ItemType::quiver: {
                // The arrows take the quiver's own fletching colour, so the model matches the
                // quiver's icon.
                const Look arrows =
                    sheet_.item("", ItemType::arrow).with("fletchColor", rgbaOf(look.color("fletchColor")));
                model = [look, arrows] { return art::quiverModel(look, arrows); };
                break;
            }
            case ItemType::character:
                model = [look, bow] { return art::characterModel(look, bow); };
                break;
            case ItemType::bowString:
                model = [bow, m = i.resItemMaterial] { return art::bowModel(bow, m); };
                break;
            case ItemType::glove:
                model = [look, m = i.resItemMaterial] { return art::gloveModel(look, m); };
                break;
            case ItemType::None:
                break;
        }
        if (model) {
            // Strings and gloves get just a showcase here; the other kinds also get a template of
            // their own.
            if (i.itemType != ItemType::bowString && i.itemType != ItemType::glove)
                templ(i.resItemTemplate, model);
            // model() is called inside the maker, so the showcase builds its own tree of the item
            // and doesn't depend on the item's template.
            templ(i.resShowcaseTemplate, [name = rootName(i.resShowcaseTemplate), type = i.itemType, model,
                                          stand] { return art::showcaseOf(name, type, model(), stand); });
        }
        if (i.itemType == ItemType::character)
            templ(i.resItem1stTemplate, [look, bow] { return art::firstPersonModel(look, bow); });
        // The reference capture binds to the Resources object, not to the installer's member, and
        // the material is loaded only when the icon is made.
        sprite(i.itemSprite,
               [&resources = resources_, look, type = i.itemType, material = i.resItemMaterial] {
                   return art::itemIcon(type, look, materialColor(resources, material, look));
               });
    }

    void rival(const RivalOriginalData& r) {
        sprite(r.faceSprite, [look = sheet_.rival(r.id)] { return art::rivalPortrait(look); });
    }

    void background(const BGOriginalData& b) {
        const Look look = sheet_.background(b.id);
        templ(b.resBgTemplate,
              [look, name = rootName(b.resBgTemplate)] { return art::fieldModel(name, look); });
        // texture() doesn't check for an empty name as templ() and sprite() do, so it is tested
        // here.
        if (!b.resLightmap.empty())
            texture(TexturePath(b.resLightmap),
                    [look, seed = b.id] { return art::fieldLightmap(look, seed); });
        sprite(b.bgSprite, [look] { return art::fieldThumbnail(look); });
    }

    void option(ItemOptionType type) {
        // The option object is built only to ask for its icon name; the 0 plays no part in the
        // picture.
        sprite(ItemOptionData(type, 0).GetOptIcon(),
               [look = sheet_.option(type), type] { return art::optionIcon(type, look); });
    }

    std::size_t count() const { return count_; }

private:
    static json rgbaOf(glm::vec4 c) { return json::array({c.r, c.g, c.b, c.a}); }

    // Bow strings and gloves are drawn in the colour of their material; the look's own colour
    // stands in while the material cannot be had.
    // (Made later than the installer lives: only the resources, which own the makers, are kept.)
    static glm::vec4 materialColor(eng::Resources& resources, const std::string& material, const Look& look) {
        if (material.empty()) return glm::vec4(1);  // drawn in the look's own colours
        // A material that can't be loaded costs the icon just its colour: the error is logged and
        // iconColor is used.
        try {
            return eng::loadMaterial(material, resources)->color;
        } catch (const std::exception& e) {
            eng::log::warning("stand-in icon: " + std::string(e.what()));
        }
        return look.color("iconColor");
    }

    eng::Resources& resources_;
    ArtSheet sheet_;
    std::size_t count_ = 0;
};

}  // namespace

std::size_t installStandInArt(eng::Resources& resources, const ContentFolder& content) {
    Installer install(resources, ArtSheet::load(resources));
    for (const auto& l : content.items)
        install.item(*l.itemData);
    for (const auto& l : content.rivals)
        install.rival(*l.charInfoData);
    for (const auto& l : content.backgrounds)
        install.background(*l.bgData);
    // The kinds are listed by hand without None, so a new kind needs an entry here and a case in
    // optionIcon to get its badge.
    for (ItemOptionType t :
         {ItemOptionType::Range, ItemOptionType::ShakeDecrease, ItemOptionType::WindDecrease,
          ItemOptionType::BullsShot, ItemOptionType::ExtendArrow, ItemOptionType::AimTimeExtend})
        install.option(t);
    for (const art::UiIcon& icon : art::uiIcons())
        install.sprite(icon.name, icon.paint);
    for (const art::UiSprite& frame : art::uiSprites())
        install.sprite(frame.name, frame.paint, frame.border);
    // Counts registrations, so two entries that share a path count twice.
    return install.count();
}

// Reads the lists as they are at this moment, so they have to be filled beforehand; data
// registered later isn't in the result.
ContentFolder RegisteredContent() {
    ContentFolder c;
    for (const auto& item : ItemOriginalData::list)
        c.items.push_back({item});
    for (const auto& rival : RivalOriginalData::list)
        c.rivals.push_back({rival});
    for (const auto& [id, bg] : BGOriginalData::dict)
        c.backgrounds.push_back({bg});
    return c;
}

void StandInArtLoader::onCreate() {
    eng::Resources& resources = resources_ ? *resources_ : eng::Resources::shared();
    // installed_ is set only if the whole walk succeeds. An exception is logged and goes no
    // further, and makers provided before it aren't withdrawn here.
    try {
        installed_ = installStandInArt(resources, RegisteredContent());
    } catch (const std::exception& e) {
        eng::log::error(std::string("stand-in art: ") + e.what());
    }
}

void describe(eng::TypeBuilder<StandInArtLoader>& t) {
    t.name("StandInArtLoader");
}

void registerArtTypes() {
    eng::registerTypes<StandInArtLoader>();
}

}  // namespace game
