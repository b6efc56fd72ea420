#pragma once
// Localized interface and world texts.
#include <string>
#include <vector>

#include "core_ext/localization/LanguageReciever.h"

namespace Engine {
class TextTarget;
}

namespace Dravik {

/// Shows the text of its key on the interface label of its node (or the first of its active descendants), with
/// parameters or with a capital first letter. Without a key or a label it shows nothing and reports nothing.
class UILocale : public LanguageReciever {
    DESCRIBED(UILocale, LanguageReciever)

public:
    const std::string& LocaleTag() const { return _tag; }
    void LocaleTag(std::string tag);
    void Localize(std::string tag, std::vector<std::string> values);
    void UpdateData(std::vector<std::string> values);
    /// Drops the parameters and shows the text again.
    void Refresh();
    Engine::TextTarget* Text();

protected:
    void ChangedLanguage(LanguageCode) override { Rewrite(); }
    void OnEnable() override;

private:
    void Rewrite();

    std::string _tag;
    bool capital = false;
    bool fullCapital = false;
    std::vector<std::string> data;
};

/// The same for a world-space text: the text of the key is a pattern ({0}, {1}...) filled with the parameters.
class TextMeshLocale : public LanguageReciever {
    DESCRIBED(TextMeshLocale, LanguageReciever)

public:
    const std::string& LocaleTag() const { return _tag; }
    void Localize(std::string tag, std::vector<std::string> values);
    void UpdateData(std::vector<std::string> values);

protected:
    void ChangedLanguage(LanguageCode) override { Rewrite(); }
    void OnEnable() override;

private:
    void Rewrite();

    std::string _tag;
    std::vector<std::string> data;
};

}  // namespace Dravik
