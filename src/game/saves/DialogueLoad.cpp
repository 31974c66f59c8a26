/*
 * Shows a saved profile for confirmation and adopts it on yes. Init stores the profile, fills in
 * the texts and starts a coroutine that fetches the picture over later frames and then switches
 * the tab. The answer does not wait for the picture: ButtonActSelect checks the stored profile,
 * passes it to SaveGameManager and destroys the panel.
 */
#include "game/saves/DialogueLoad.h"

#include <utility>

#include "engine/base/CurlHttpClient.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/Localization.h"
#include "game/profile/UserData.h"
#include "game/saves/CloudProfile.h"
#include "game/saves/SaveGameManager.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ToasterMessage.h"
#include "game/ui/VelaTab.h"

namespace game {

// Defined here and not in the header because ownClient_ is a unique_ptr to a type the header only
// declares, and destroying it needs the full type.
DialogueLoad::DialogueLoad() = default;
DialogueLoad::~DialogueLoad() = default;

void DialogueLoad::onEnable() {
    // Sounds set before the panel is enabled are overwritten here; others have to be assigned
    // afterwards.
    yesSound = noSound = Dialogue::kDefaultSound;
    dialogue::popSound(gameObject());
}

void DialogueLoad::Init(const std::string& screenShotURL, std::shared_ptr<UserData> profile) {
    data = std::move(profile);
    // The profile is already stored when this returns, so a yes on one that is too new still
    // reaches ButtonActSelect, where Implausible refuses it by its version.
    if (!data || data->version > UserData::kCurrentVersion) return;
    // Comes before the totals and the balance are read, so the panel shows the upgraded values. It
    // changes the caller's object too, since the profile is shared.
    data->VersionMatch();
    if (screenLoadTab) screenLoadTab->TabSelect(kLoadingTab);
    StartCoroutine(FetchScreenshot(screenShotURL));
    const Localization& loc = Localization::shared();
    const GameRecordData& record = data->recordData;
    dialogue::setText(
        gameDescText.get(),
        eng::format::composite("<color=grey>{0}</color> : {1:N0}\n<color=grey>{2}</color> : {3:N0}\n"
                               "<color=grey>{4}</color> : {5:N0}",
                               {loc.get("singleGame"), std::int64_t{record.GetSingleAllSasonScore()},
                                loc.get("duelGame"), std::int64_t{record.GetDualAllSasonScore()},
                                loc.get("huntingGame"), std::int64_t{record.GetHuntingAllSasonScore()}}));
    dialogue::setText(goldText.get(), std::to_string(data->CoinNum()));
}

eng::HttpClient& DialogueLoad::client() {
    // A client given through UseClient wins. Otherwise the panel's own is created on first use and
    // kept as a member, so it outlives the call that started the request.
    if (client_) return *client_;
    if (!ownClient_) ownClient_ = std::make_unique<eng::CurlHttpClient>();
    return *ownClient_;
}

// The address is taken by value: the coroutine keeps its own copy, while the reference Init
// received may be gone by the next frame.
eng::Routine DialogueLoad::FetchScreenshot(std::string url) {
    if (!url.empty()) {
        auto request = client().get(url, screenshotTimeOut, maxScreenshotBytes);
        while (!request->isDone()) {
            // Gives up the frame before each poll, so waiting for the network does not hold up the
            // game loop.
            co_await eng::NextFrame{};
            client().poll();
        }
        std::string why = request->error();
        // `why` gathers a failed request or an undecodable picture for the one warning below. A
        // good picture with no `screenshot` to show it is not counted as a failure.
        if (why.empty()) {
            auto image = eng::Image::decode(eng::asBytes(request->body()));
            if (image && screenshot)
                screenshot->setTexture(std::make_shared<eng::Texture>(
                    "screenshot:" + url, std::move(image).value(), eng::Texture::Wrap::Clamp));
            else if (!image)
                why = url + ": " + image.error();
        }
        if (!why.empty()) eng::log::warning("DialogueLoad: the screenshot is left out: " + why);
    }
    // Reached after a failure and with an empty address too, so a missing picture does not leave
    // the panel on the loading tab.
    if (screenLoadTab) screenLoadTab->TabSelect(kLoadedTab);
}

void DialogueLoad::ButtonActSelect(int selectOption) {
    dialogue::answerSound(selectOption, yesSound, noSound);
    if (selectOption != 0 && selectOption != 1) return;
    if (selectOption == 0) {
        // Checked at the moment of adoption because Init keeps even a profile it declines to show,
        // and `data` is a public member that can change in the meantime.
        std::string refused = data ? CloudProfile::Implausible(*data) : "there is no profile";
        eng::Result<void> adopted =
            refused.empty() ? SaveGameManager::AdoptProfile(data) : eng::Error{refused};
        if (adopted) {
            SaveGameManager::TellProfileLoaded();
        } else {
            eng::log::error("DialogueLoad: the profile was not taken: " + adopted.error());
            if (ToasterMessage* toaster = ToasterMessage::Instance())
                toaster->SetSimpleMessage(Localization::shared().get("cloudLoadNO"), "");
        }
    }
    // Also runs when the profile was refused, so another try needs a new panel.
    eng::Destroy(gameObject());
}

void DialogueLoad::ButtonActSelectText(std::string selectOption) {
    if (int option = 0; dialogue::parseOption(gameObject(), selectOption, option)) ButtonActSelect(option);
}

void describe(eng::TypeBuilder<DialogueLoad>& t) {
    t.name("DialogueLoad").base<VelaAnimateClose>();
    t.field("screenshot", &DialogueLoad::screenshot);
    t.field("gameDescText", &DialogueLoad::gameDescText);
    t.field("screenLoadTab", &DialogueLoad::screenLoadTab);
    t.field("goldText", &DialogueLoad::goldText);
    t.field("yesSound", &DialogueLoad::yesSound);
    t.field("noSound", &DialogueLoad::noSound);
    // Registered under the public name but bound to the text form, which parses the option first
    // and does nothing when the parsing fails.
    t.method("ButtonActSelect", &DialogueLoad::ButtonActSelectText);
}

}  // namespace game
