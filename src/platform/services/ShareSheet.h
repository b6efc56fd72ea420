#pragma once
// The device's share sheet: a text, perhaps with a picture, handed to another application the player picks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace Engine {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

/// A file sent with a share: a picture given as pixels, or a file already on disk.
struct ShareFile {
    std::string name;
    std::shared_ptr<const Image> image;
    std::string path;
};

struct ShareRequest {
    std::string text;
    std::string subject;
    std::string title;
    std::vector<ShareFile> files;
};

/// Opens the sheet and reports once what became of the share, with the target the player chose.
class ShareSheet {
public:
    using Done = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~ShareSheet() = default;
    virtual void Open(const ShareRequest& request, Done done) = 0;

    static ShareSheet& Current();
    /// Installs a sheet; null returns to the desktop's.
    static void Use(std::shared_ptr<ShareSheet> sheet);
};

/// The desktop's sheet: it copies the text to the clipboard and reports it shared to "clipboard"; files stay
/// behind. Without a clipboard (no display) it reports the share not done.
class ClipboardShareSheet final : public ShareSheet {
public:
    static constexpr const char* target = "clipboard";
    void Open(const ShareRequest& request, Done done) override;
};

/// The desktop's clipboard text; empty when there is none.
std::string ClipboardText();
/// False when the text could not be placed there.
bool SetClipboardText(const std::string& text);

}  // namespace Engine
