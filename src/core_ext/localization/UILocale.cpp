/*
 * Keeps labels in step with the current language. A change of key or parameters, an enabling and a
 * language switch all end in Rewrite, which looks the text up again and sets it on the label. Both
 * components hear of switches through LanguageReciever, which lists them while they are enabled.
 */
#include "core_ext/localization/UILocale.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/text/TextTarget.h"

namespace Dravik {

DESCRIBE(UILocale)
DESCRIBE(TextMeshLocale)

void UILocale::Describe(Engine::Type<UILocale>& type) {
    type.Field("LocaleTag", &UILocale::_tag);
    type.Field("capital", &UILocale::capital);
    type.Field("fullCapital", &UILocale::fullCapital);
    type.Field("data", &UILocale::data);
}

void TextMeshLocale::Describe(Engine::Type<TextMeshLocale>& type) {
    type.Field("LocaleTag", &TextMeshLocale::_tag);
    type.Field("data", &TextMeshLocale::data);
}

namespace {
// The node's own label, else the first on its active descendants.
Engine::TextTarget* FindText(const Engine::Component& component) {
    return component.GetNode().GetComponentInChildren<Engine::TextTarget>();
}
}  // namespace

void UILocale::OnEnable() {
    // The base call adds this component to the receivers; without it later switches would not
    // reach it. The rewrite then catches up with a switch made while it was disabled.
    LanguageReciever::OnEnable();
    Rewrite();
}

void UILocale::LocaleTag(std::string tag) {
    _tag = std::move(tag);
    Rewrite();
}

void UILocale::Localize(std::string tag, std::vector<std::string> values) {
    _tag = std::move(tag);
    data = std::move(values);
    Rewrite();
}

void UILocale::UpdateData(std::vector<std::string> values) {
    data = std::move(values);
    Rewrite();
}

void UILocale::Refresh() {
    // Without parameters, Rewrite goes back to the variants that heed the capital flags.
    data.clear();
    Rewrite();
}

Engine::TextTarget* UILocale::Text() { return FindText(*this); }

void UILocale::Rewrite() {
    Engine::TextTarget* text = _tag.empty() ? nullptr : Text();
    if (!text) return;
    // Parameters take precedence: with them both capital flags are ignored. Without them
    // fullCapital wins over capital.
    if (!data.empty()) {
        text->SetText(Language::Get(_tag, data));
    } else if (fullCapital) {
        text->SetText(ExLocalization::FullCapitalLocalize(_tag));
    } else if (capital) {
        text->SetText(ExLocalization::CapitalLocalize(_tag));
    } else {
        text->SetText(ExLocalization::Localize(_tag));
    }
}

void TextMeshLocale::OnEnable() {
    LanguageReciever::OnEnable();
    Rewrite();
}

void TextMeshLocale::Localize(std::string tag, std::vector<std::string> values) {
    _tag = std::move(tag);
    data = std::move(values);
    Rewrite();
}

void TextMeshLocale::UpdateData(std::vector<std::string> values) {
    data = std::move(values);
    Rewrite();
}

void TextMeshLocale::Rewrite() {
    Engine::TextTarget* text = _tag.empty() ? nullptr : FindText(*this);
    if (!text) return;
    text->SetText(Language::Get(_tag, data));
}

}  // namespace Dravik
