/*
 * Composes a share from the caller's text and the scene's NativeShareData, then hands it to the
 * platform's share sheet. UIShareButton enters through the short Share, which forwards to the full
 * one; that one has ShareText build the text, picks at most one picture and opens the sheet. The
 * result comes back through a callback that may show a toast and then tells OnShared.
 */
#include "services/sharing/NativeShare.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(NativeShareData)
DESCRIBE(UIShareButton)

void UIShareButton::Describe(Engine::Type<UIShareButton>& type) {
    type.Field("text", &UIShareButton::text).Required();
    type.Field("statTag", &UIShareButton::statTag);
    type.Field("withSign", &UIShareButton::withSign);
    type.Method("Share", &UIShareButton::Share);
}

void UIShareButton::Share() { NativeShareController::Share(text.Text(), statTag, withSign); }

void NativeShareData::Describe(Engine::Type<NativeShareData>& type) {
    type.Field("shareLinkTitle", &NativeShareData::shareLinkTitle);
    type.Field("shareLink", &NativeShareData::shareLink);
    type.Field("shareImage", &NativeShareData::shareImage);
    type.Field("hashtags", &NativeShareData::hashtags);
}

void NativeShareData::OnCreate() {
    // The first living instance keeps its place; a later one destroys itself without touching the
    // reference.
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = Engine::Ref<NativeShareData>(this);
}

void NativeShareData::OnDestroy() {
    // A rejected duplicate passes through here too, and must not clear the reference to the
    // instance that stays.
    if (instance.Get() == this) instance.Reset();
}

std::string NativeShareController::ShareText(const std::string& text, const std::vector<std::string>& hashtags,
                                             bool withSign) {
    const NativeShareData* data = NativeShareData::Instance();
    std::string result = text;
    // The caller's tags come before the game's own, and repeats are kept. Text "Hi" with caller
    // tag "a" and game tag "b" gives "Hi #a #b", the two line breaks, then the sign line if asked.
    for (const std::string& tag : hashtags) result += " #" + tag;
    if (data)
        for (const std::string& tag : data->hashtags) result += " #" + tag;
    result += "\n\n";
    if (withSign && data) result += data->shareLinkTitle.Get({data->shareLink});
    return result;
}

void NativeShareController::Share(const std::string& text, const std::string& statTag, bool withSign) {
    // Passing no image and a blank path lets the full overload fall back to the game's shareImage.
    Share(std::string(), text, {}, nullptr, std::string(), statTag, withSign);
}

void NativeShareController::Share(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& hashtags, std::shared_ptr<const Engine::Image> image,
                                  const std::string& imagePath, const std::string& statTag, bool withSign) {
    const NativeShareData* data = NativeShareData::Instance();
    if (!data) return;
    Engine::ShareRequest request;
    request.text = ShareText(text, hashtags, withSign);
    // The first source present wins: an image in memory, then a path that is not blank, then the
    // game's picture. With none of them the request carries text only.
    if (image) {
        // The clock value in the name tells shares made at different times apart.
        request.files.push_back({fmt::format("shared_{0}.png", Clocks::time()), std::move(image), {}});
    } else if (imagePath.find_first_not_of(" \t\r\n") != std::string::npos) {
        request.files.push_back({imagePath, nullptr, imagePath});
    } else if (!data->shareImage.empty()) {
        request.files.push_back({"shared_image.png", nullptr, data->shareImage});
    }
    if (!title.empty()) {
        request.subject = title;
        request.title = title;
    }
    // The tag is captured by value, since the caller's string may be gone by the time the sheet
    // answers.
    Engine::ShareSheet::Current().Open(request, [statTag](Engine::ShareResult result, const std::string& target) {
        if (target == Engine::ClipboardShareSheet::target) Messages::Show(Language::Get("services_share_copied"), 2);
        // OnShared may be unset, and calling an empty std::function throws.
        if (OnShared) OnShared(result, target, statTag);
    });
}

}  // namespace Dravik
