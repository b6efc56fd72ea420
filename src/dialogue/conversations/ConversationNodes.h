#pragma once
// The node kinds of a conversation graph.
#include <cstdint>
#include <string>
#include <vector>

#include "dialogue/conversations/BaseConversationNode.h"
#include "dialogue/conversations/ConversationPhrase.h"
#include "dialogue/conversations/ConversationSpeaker.h"

namespace Dravik {

/// Where a run starts: passes control on at once.
class BeginConversationNode : public BaseConversationNode {
    DESCRIBED(BeginConversationNode, BaseConversationNode)

public:
    void Do() override { Complete(); }

protected:
    void DeclarePorts() override;
};

/// Shows its phrases one per step, then leaves. `lines` is the script form, one phrase per line:
/// "who: text_key" or "who (animation): text_key", `who` a name of the graph's cast or "-" for nobody; the
/// graph turns them into phrases when it is built and throws, naming the line, for one it cannot read.
class ConversationNode : public BaseConversationNode {
    DESCRIBED(ConversationNode, BaseConversationNode)

public:
    void Do() override;
    void Init() override;
    /// Adds the phrases of `lines`; a node without speakers of its own takes the whole cast.
    void ApplyScript(const std::vector<std::pair<std::string, ConversationSpeaker>>& cast);

    std::vector<ConversationPhrase> phrases;
    std::vector<std::string> phraseArgs;
    std::vector<ConversationSpeaker> speakers;
    std::vector<std::string> lines;
    int32_t phraseIndex = 0;
    bool isNextEnd = false;

protected:
    void DeclarePorts() override;
};

/// Asks once and waits; the step after that leaves through the chosen answer's port ("answer 0", ...), or the
/// default answer's when the index given is out of range. A chosen answer without a port ends that path and
/// is logged as an error.
class QuestionNode : public BaseConversationNode {
    DESCRIBED(QuestionNode, BaseConversationNode)

public:
    static constexpr const char* AnswerFieldName = "answer";

    void Do() override;
    void Complete() override;
    void Init() override;

    int32_t answerIndex = 0;
    ConversationPhrase phrase;
    std::vector<std::string> phraseArgs;
    std::vector<ConversationSpeaker> speakers;
    std::vector<ConversationAnswer> answers;
    bool isAsked = false;

protected:
    void DeclarePorts() override;
};

/// Compares the number arriving at `input` (0 when unconnected) with every condition and leaves through `pass`
/// when all hold, else through `fail`.
class BranchNode : public BaseConversationNode {
    DESCRIBED(BranchNode, BaseConversationNode)

public:
    enum class ComparisonType : uint8_t {
        Equals = 0,
        NotEqual = 1,
        Greater = 2,
        Less = 3,
        GreaterOrEqual = 4,
        LessOrEqual = 5
    };
    struct Condition {
        DESCRIBED_STRUCT(Condition)
        bool Compare(int32_t input) const;
        ComparisonType type = ComparisonType::Equals;
        int32_t value = 0;
    };

    void Do() override { Complete(); }
    void Complete() override;

    std::vector<Condition> conditions;

protected:
    void DeclarePorts() override;
};

/// Sets or adds to a variable of the run, then passes control on.
class SetValueNode : public BaseConversationNode {
    DESCRIBED(SetValueNode, BaseConversationNode)

public:
    enum class ChangeMethod : int32_t { Set = 0, Add = 1 };

    void Do() override;

    int32_t newValue = 0;
    std::string key;
    int32_t value = 0;
    ChangeMethod method = ChangeMethod::Set;

protected:
    void DeclarePorts() override;
};

/// Serves a variable of the run on `value`; reading it stores 0 under a name not yet stored.
class GetValueNode : public BaseConversationNode {
    DESCRIBED(GetValueNode, BaseConversationNode)

public:
    void Do() override { Complete(); }
    std::optional<ConversationValue> GetValue(const ConversationPort& port) override;

    std::string key;

protected:
    void DeclarePorts() override;
};

/// Serves a text on `value`, read in the current language.
class GetStringLocaleNode : public BaseConversationNode {
    DESCRIBED(GetStringLocaleNode, BaseConversationNode)

public:
    void Do() override { Complete(); }
    std::optional<ConversationValue> GetValue(const ConversationPort& port) override;

    StringLocale text;

protected:
    void DeclarePorts() override;
};

/// Raises a named event of the run, then passes control on.
class EventNode : public BaseConversationNode {
    DESCRIBED(EventNode, BaseConversationNode)

public:
    void Do() override;

    std::string eventName;

protected:
    void DeclarePorts() override;
};

/// Ends the run.
class EndConversationNode : public BaseConversationNode {
    DESCRIBED(EndConversationNode, BaseConversationNode)

public:
    void Do() override;

protected:
    void DeclarePorts() override;
};

}  // namespace Dravik
