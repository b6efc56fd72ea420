/*
 * Turns a request for the bank into a floating message: the handler is subscribed from enabling to
 * disabling, and it looks up the currency and passes its localized name to SoaringText.
 */
#include "windows/soaring/MissingCurrencyNotice.h"

#include <string>

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

DESCRIBE(MissingCurrencyNotice)

void MissingCurrencyNotice::Describe(Engine::Type<MissingCurrencyNotice>&) {}

void MissingCurrencyNotice::OnEnable() {
    Payment::OnBankWindowRequested.Add(this, &MissingCurrencyNotice::BankRequested);
}

void MissingCurrencyNotice::OnDisable() {
    Payment::OnBankWindowRequested.Remove(this, &MissingCurrencyNotice::BankRequested);
}

void MissingCurrencyNotice::BankRequested(int32_t itemId) {
    const ItemData* currency = Item::Get(itemId);
    const std::string name = currency ? ExLocalization::Localize(currency->Name()) : std::to_string(itemId);
    // The static Show does nothing until a SoaringText has been created, so a request that comes
    // earlier leaves no message.
    SoaringText::Show(Language::Get("currency_missing", {name}), 2.5f);
}

}  // namespace Dravik
