/*
 * Records what a run showed and how each step left it, and turns that record into the JSON of a
 * save and back. A phrase or question joins the history when it is shown, and the step that leaves
 * it then completes that last entry, so showing must be recorded before stepping. Reading a save
 * gives back answers and skip flags only; the history itself is not saved.
 */
#include "dialogue/conversations/ConversationChronicler.h"

#include <algorithm>
#include <cctype>

#include "base/Math.h"
#include "dialogue/conversations/ConversationExtensions.h"

namespace Dravik {

// The pointer leads into this entry's own Answers, so it must not be kept once the history grows
// or goes away.
const ConversationAnswer* ConversationHistory::Answer() const {
    if (!Answers) return nullptr;
    if (AnswerIndex >= 0 && AnswerIndex < static_cast<int32_t>(Answers->size()))
        return &(*Answers)[static_cast<size_t>(AnswerIndex)];
    return ConversationExtensions::GetDefault(*Answers);
}

void ConversationChronicler::Add(bool isSkip, int32_t answerIndex) {
    isSkips.push_back(isSkip);
    answerIndexes.push_back(answerIndex);
    // A step taken before anything was shown still counts in the two step lists, which stay equal
    // in length.
    if (history.empty()) return;
    ConversationHistory& last = history.back();
    last.AnswerIndex = answerIndex;
    last.IsPassed = true;
    const std::string& tag = last.Phrase.Tag();
    const bool blank = std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c); });
    // The key is the number of the step just pushed, so Serialize can look up its answer in
    // answerIndexes.
    if (last.Answers && !blank) qustionIndexes[static_cast<int32_t>(answerIndexes.size()) - 1] = tag;
}

void ConversationChronicler::Add(const ConversationPhrase& phrase, const std::vector<ConversationSpeaker>& speakers) {
    history.push_back({phrase, speakers, std::nullopt});
}

void ConversationChronicler::Add(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
                                 const std::vector<ConversationSpeaker>& speakers) {
    history.push_back({phrase, speakers, answers});
}

JsonObject ConversationChronicler::Serialize() const {
    JsonArray answers;
    for (const auto& [step, tag] : qustionIndexes)
        answers.Add(JsonObject{{"t", tag}, {"ai", answerIndexes[static_cast<size_t>(step)]}});
    JsonArray actions;
    // Steps up to the last tagged question are left out. If step 0 is a next, step 1 answers a
    // tagged question with 2 and step 2 is a skip, first is 2: "ans" gets that tag with 2, and
    // "act" gets one true.
    const size_t first = qustionIndexes.empty() ? 0 : static_cast<size_t>(qustionIndexes.rbegin()->first) + 1;
    for (size_t step = first; step < isSkips.size(); ++step) actions.Add(JsonObject{{"skp", bool(isSkips[step])}});
    return JsonObject{{"ans", std::move(answers)}, {"act", std::move(actions)}};
}

std::optional<ConversationChronicler::Saved> ConversationChronicler::Deserialize(const JsonObject* data) {
    if (!data) return std::nullopt;
    Saved saved;
    if (const JsonValue* answers = data->Find("ans"); answers && answers->TryArray()) {
        for (const JsonValue& entry : *answers->TryArray()) {
            const JsonObject* object = entry.TryObject();
            std::string tag;
            int32_t index = 0;
            if (object) {
                if (const JsonValue* t = object->Find("t"); t && t->TryString()) tag = *t->TryString();
                if (const JsonValue* ai = object->Find("ai"); ai && ai->IsNumber())
                    index = Engine::SaturatingCast<int32_t>(ai->AsNumber());
            }
            // A malformed entry is added too, so the entries after it keep their positions.
            saved.answers.emplace_back(std::move(tag), index);
        }
    }
    if (const JsonValue* actions = data->Find("act"); actions && actions->TryArray()) {
        for (const JsonValue& entry : *actions->TryArray()) {
            const JsonObject* object = entry.TryObject();
            const JsonValue* skip = object ? object->Find("skp") : nullptr;
            saved.skips.push_back(skip && skip->IsBool() && skip->AsBool());
        }
    }
    return saved;
}

}  // namespace Dravik
