#pragma once
// Sharing texts through the device's share sheet, decorated the same way every time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/scene/Component.h"
#include "platform/services/ShareSheet.h"

namespace Dravik {

/// The game's decoration of every share: its hashtags, the sign line with the share link, and the picture sent
/// when a share brings none. One lives per run; a second removes itself.
class NativeShareData : public Engine::Component {
    DESCRIBED(NativeShareData, Engine::Component)

public:
    static NativeShareData* Instance() { return instance.Get(); }
    static void Instance(NativeShareData* value) { instance = Engine::Ref<NativeShareData>(value); }

    /// The sign line's key; its text has "{0}" for the link.
    StringLocale shareLinkTitle;
    std::string shareLink;
    /// A picture file of the content folders, sent as "shared_image.png"; empty for none.
    std::string shareImage;
    std::vector<std::string> hashtags;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<NativeShareData> instance;
};

/// Builds and sends share requests. Without a `NativeShareData` shares are dropped and nothing is reported. On the
/// desktop the text lands on the clipboard, and a toast says so.
class NativeShareController {
public:
    using Shared = std::function<void(Engine::ShareResult result, const std::string& target, const std::string& tag)>;

    static void Share(const std::string& text, const std::string& statTag, bool withSign);
    static void Share(const std::string& title, const std::string& text, const std::vector<std::string>& hashtags,
                      std::shared_ptr<const Engine::Image> image, const std::string& imagePath,
                      const std::string& statTag, bool withSign);
    /// The text a share sends: the text, each hashtag behind " #", two line breaks, then the sign line.
    static std::string ShareText(const std::string& text, const std::vector<std::string>& hashtags, bool withSign);

    static inline Shared OnShared;
};

/// A button's share: its text by key, with the sign line when asked, reported under its statistics tag.
class UIShareButton : public Engine::Component {
    DESCRIBED(UIShareButton, Engine::Component)

public:
    void Share();

    StringLocale text;
    std::string statTag;
    bool withSign = true;
};

}  // namespace Dravik
