#pragma once
// The record of a conversation run: what was shown, stepped past and chosen.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/ISerializable.h"
#include "dialogue/conversations/ConversationPhrase.h"
#include "dialogue/conversations/ConversationSpeaker.h"

namespace Dravik {

/// One shown phrase or question and what the player did with it.
struct ConversationHistory {
    bool IsQuestion() const { return Answers && !Answers->empty(); }
    /// The chosen answer: the one at AnswerIndex, else the default; none without answers.
    const ConversationAnswer* Answer() const;

    ConversationPhrase Phrase;
    std::vector<ConversationSpeaker> Speakers;
    std::optional<std::vector<ConversationAnswer>> Answers;
    int32_t AnswerIndex = -1;
    bool IsPassed = false;
};

/// Keeps one entry per step and per shown phrase; saves the answers of tagged questions and the steps after the
/// last of them, which is what a replay needs. Reading a save gives the answers and the skip flags back.
class ConversationChronicler {
public:
    struct Saved {
        std::vector<std::pair<std::string, int32_t>> answers;
        std::vector<bool> skips;
    };

    void Add(bool isSkip, int32_t answerIndex);
    void Add(const ConversationPhrase& phrase, const std::vector<ConversationSpeaker>& speakers);
    void Add(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
             const std::vector<ConversationSpeaker>& speakers);
    const std::vector<ConversationHistory>& History() const { return history; }

    JsonObject Serialize() const;
    /// None for no data; missing arrays read as empty, missing fields as "", 0 and false.
    static std::optional<Saved> Deserialize(const JsonObject* data);

private:
    std::vector<bool> isSkips;
    std::vector<int32_t> answerIndexes;
    std::map<int32_t, std::string> qustionIndexes;
    std::vector<ConversationHistory> history;
};

}  // namespace Dravik
