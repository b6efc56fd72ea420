/*
 * Turns the bank requests raised by Payment into a soaring text. The subscription is paired in
 * OnEnable and OnDisable, so a disabled component stays silent and enabling it again does not
 * double the message.
 */
#include "windows/hud/BankRequestNotice.h"

#include <string>

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/values/Item.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

DESCRIBE(BankRequestNotice)

void BankRequestNotice::Describe(Engine::Type<BankRequestNotice>& type) {
    type.Field("duration", &BankRequestNotice::duration);
}

void BankRequestNotice::OnEnable() { Payment::OnBankWindowRequested.Add(this, &BankRequestNotice::Requested); }

void BankRequestNotice::OnDisable() { Payment::OnBankWindowRequested.Remove(this, &BankRequestNotice::Requested); }

void BankRequestNotice::Requested(int32_t itemId) {
    const ItemData* entry = Item::Get(itemId);
    // The name is localized first, since it goes into the "bank_missing" text as a finished
    // argument.
    const std::string name = entry ? ExLocalization::Localize(entry->Name()) : std::to_string(itemId);
    SoaringText::Show(Language::Get("bank_missing", name), duration);
}

}  // namespace Dravik
