/*
 * Implements the node kinds a conversation graph is made of: the ports each one offers, the
 * content fields it reads, and what it does when the run reaches it. Phrase and question nodes
 * show something through their owner and return, staying put until a later Do moves them on;
 * set-value and event nodes act and complete in the same call. The two get nodes have no flow
 * ports and only supply values to the inputs of others. Port names tie the parts together, since
 * the methods look up by name the ports that DeclarePorts made.
 */
#include "dialogue/conversations/ConversationNodes.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "core_ext/localization/StringLocale.h"
#include "dialogue/conversations/Conversation.h"
#include "dialogue/conversations/ConversationExtensions.h"
#include "entities/EntityData.h"

namespace Dravik {

using Direction = ConversationPort::Direction;
using Kind = ConversationPort::Kind;
using ComparisonType = BranchNode::ComparisonType;
using ChangeMethod = SetValueNode::ChangeMethod;

DESCRIBE(BeginConversationNode)
DESCRIBE(ConversationNode)
DESCRIBE(QuestionNode)
DESCRIBE(BranchNode)
DESCRIBE_NESTED(BranchNode::Condition, BranchNodeCondition)
DESCRIBE(SetValueNode)
DESCRIBE(GetValueNode)
DESCRIBE(GetStringLocaleNode)
DESCRIBE(EventNode)
DESCRIBE(EndConversationNode)
DESCRIBE_ENUM(ComparisonType, {"Equals", 0}, {"NotEqual", 1}, {"Greater", 2}, {"Less", 3}, {"GreaterOrEqual", 4},
              {"LessOrEqual", 5})
DESCRIBE_ENUM(ChangeMethod, {"Set", 0}, {"Add", 1})

void BeginConversationNode::Describe(Engine::Type<BeginConversationNode>&) {}

void ConversationNode::Describe(Engine::Type<ConversationNode>& type) {
    type.Field("phrases", &ConversationNode::phrases);
    type.Field("phraseArgs", &ConversationNode::phraseArgs);
    type.Field("speakers", &ConversationNode::speakers);
    type.Field("lines", &ConversationNode::lines);
}

void QuestionNode::Describe(Engine::Type<QuestionNode>& type) {
    type.Field("phrase", &QuestionNode::phrase);
    type.Field("phraseArgs", &QuestionNode::phraseArgs);
    type.Field("speakers", &QuestionNode::speakers);
    type.Field("answers", &QuestionNode::answers);
}

void BranchNode::Describe(Engine::Type<BranchNode>& type) { type.Field("conditions", &BranchNode::conditions); }

void BranchNode::Condition::Describe(Engine::Type<BranchNode::Condition>& type) {
    type.Field("type", &Condition::type);
    type.Field("value", &Condition::value);
}

void SetValueNode::Describe(Engine::Type<SetValueNode>& type) {
    type.Field("key", &SetValueNode::key);
    type.Field("value", &SetValueNode::value);
    type.Field("method", &SetValueNode::method);
}

void GetValueNode::Describe(Engine::Type<GetValueNode>& type) { type.Field("key", &GetValueNode::key); }

void GetStringLocaleNode::Describe(Engine::Type<GetStringLocaleNode>& type) {
    type.Field("text", &GetStringLocaleNode::text);
}

void EventNode::Describe(Engine::Type<EventNode>& type) { type.Field("eventName", &EventNode::eventName); }

void EndConversationNode::Describe(Engine::Type<EndConversationNode>&) {}

namespace {
// The number of arguments stays as the content set it and only their text is replaced; an argument
// whose port is unconnected becomes empty. The port names must match those generated from
// "phraseArgs" in DeclarePorts.
void FillArgs(const BaseConversationNode& node, std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i)
        args[i] = ConversationExtensions::GetInputValueAsString(node, DynamicPortName("phraseArgs", i));
}

// Strips spaces and tabs only, and blank text gives an empty string.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}
}  // namespace

void BeginConversationNode::DeclarePorts() { AddPort("exit", Direction::Output, Kind::Flow); }

// One input is made per phrase argument, so phraseArgs must have its final size before the ports
// are declared.
void ConversationNode::DeclarePorts() {
    AddPort("enter", Direction::Input, Kind::Flow);
    AddPort("exit", Direction::Output, Kind::Flow);
    GenerateDynamicPorts(phraseArgs.size(), Kind::String, Direction::Input, true, "phraseArgs");
}

// Turns each line into a phrase, added after those the node already has. In "guard (wave):
// gate_1", the text before the colon is "guard (wave)", with "(" at 6 and ")" at 11; the 4
// characters from 7 give the animation "wave", what stands before 6 trims to "guard", and "gate_1"
// is the text key.
void ConversationNode::ApplyScript(const std::vector<std::pair<std::string, ConversationSpeaker>>& cast) {
    if (lines.empty()) return;
    // The cast only fills an empty list; speakers set on the node itself are kept.
    if (speakers.empty())
        for (const auto& [castName, speaker] : cast) speakers.push_back(speaker);
    for (const std::string& line : lines) {
        // The first colon splits the line, so a text key may contain colons but a speaker's name
        // may not.
        const size_t colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error("line \"" + line + "\" has no \"who: text_key\" form");
        std::string who = Trim(std::string_view(line).substr(0, colon));
        ConversationPhrase phrase;
        phrase.text = StringLocale(Trim(std::string_view(line).substr(colon + 1)));
        if (phrase.text.Tag().empty()) throw std::runtime_error("line \"" + line + "\" names no text key");
        std::string animation;
        if (const size_t open = who.find('('); open != std::string::npos) {
            const size_t close = who.find(')', open);
            if (close == std::string::npos) throw std::runtime_error("line \"" + line + "\" leaves \"(\" open");
            animation = Trim(std::string_view(who).substr(open + 1, close - open - 1));
            who = Trim(std::string_view(who).substr(0, open));
        }
        // A line spoken by "-" needs no cast entry and leaves the phrase with no active speaker;
        // an animation written on such a line is not used.
        if (who != "-") {
            auto found = std::find_if(cast.begin(), cast.end(), [&](const auto& entry) { return entry.first == who; });
            if (found == cast.end())
                throw std::runtime_error("line \"" + line + "\": \"" + who + "\" is not in the cast");
            EntityData* entity = found->second.Character().Entity;
            phrase.activeSpeakers.push_back(entity);
            if (!animation.empty()) phrase.customAnimations.push_back({entity, animation});
        }
        phrases.push_back(std::move(phrase));
    }
    // With the lines gone, a second call returns at once instead of adding the phrases twice.
    lines.clear();
}

void ConversationNode::Init() {
    // While skipping, Do completes without looking at the index or the arguments, so nothing needs
    // preparing.
    if (Owner()->IsSkip) return;
    isNextEnd = false;
    // Only a direct link to an end node counts. If an event node sits between them, the last
    // phrase is not marked as ending.
    if (ConversationPort* exit = GetPortSafety("exit"))
        for (ConversationPort* target : exit->Connections())
            if (dynamic_cast<EndConversationNode*>(&target->Node())) isNextEnd = true;
    phraseIndex = 0;
    // The arguments are read once per entry, so all the node's phrases show the same values even
    // if a variable changes meanwhile.
    FillArgs(*this, phraseArgs);
}

// Shows one phrase per call. With two phrases, the first and second calls speak and the third
// completes the node.
void ConversationNode::Do() {
    if (Owner()->IsSkip || phraseIndex >= static_cast<int32_t>(phrases.size())) {
        Complete();
        return;
    }
    // The index moves on before Speak, so a Do that arrives during Speak goes to the next phrase
    // instead of repeating this one.
    ConversationPhrase& phrase = phrases[static_cast<size_t>(phraseIndex++)];
    phrase.SetTag(tag);
    phrase.SetArgs(phraseArgs);
    ConversationExtensions::UpdateData(&speakers, &phrase);
    // The index has already moved on here: for the second of two phrases it is 2, equal to the
    // size, so the phrase is the last.
    const bool isEnding = isNextEnd && phraseIndex == static_cast<int32_t>(phrases.size());
    Owner()->Speak(phrase, speakers, isEnding);
}

// There is no single exit: each answer has its own flow output, numbered by its place in answers,
// and Complete picks one by that number.
void QuestionNode::DeclarePorts() {
    AddPort("enter", Direction::Input, Kind::Flow);
    AddPort("answerIndex", Direction::Output, Kind::Int);
    GenerateDynamicPorts(phraseArgs.size(), Kind::String, Direction::Input, true, "phraseArgs");
    GenerateDynamicPorts(answers.size(), Kind::Flow, Direction::Output, false, AnswerFieldName);
}

// Unlike a phrase node, a question does not look at IsSkip here or in Do, so it is asked even
// during a skip.
void QuestionNode::Init() {
    FillArgs(*this, phraseArgs);
    isAsked = false;
}

// Works in two calls: the first asks, the next takes the owner's AnswerIndex and completes.
void QuestionNode::Do() {
    if (!isAsked) {
        phrase.SetTag(tag);
        phrase.SetArgs(phraseArgs);
        ConversationExtensions::UpdateData(&speakers, &phrase);
        // Set before Ask, so a Do that arrives during Ask takes the answer rather than asking
        // again.
        isAsked = true;
        Owner()->Ask(phrase, answers, speakers);
        return;
    }
    const int32_t given = Owner()->AnswerIndex;
    if (given >= 0 && given < static_cast<int32_t>(answers.size())) {
        answerIndex = given;
    } else {
        // An index outside the list falls back to the default. With three answers, the third
        // marked default, and an index of -1, the pointer difference gives 2. With no answers the
        // index is 0, for which Complete finds no port.
        const ConversationAnswer* fallback = ConversationExtensions::GetDefault(answers);
        answerIndex = fallback ? static_cast<int32_t>(fallback - answers.data()) : 0;
    }
    Complete();
}

void QuestionNode::Complete() {
    ConversationPort* port = GetPortSafety(DynamicPortName(AnswerFieldName, static_cast<size_t>(answerIndex)));
    // A missing port is only logged; the node still exits below.
    if (!port)
        Engine::Log::Error("question \"{}\" has no port for answer {}: that path ends here", tag.empty() ? name : tag,
                           answerIndex);
    Exit();
    EnterAllNodes(port);
}

void BranchNode::DeclarePorts() {
    AddPort("enter", Direction::Input, Kind::Flow);
    AddPort("input", Direction::Input, Kind::Int, true);
    AddPort("pass", Direction::Output, Kind::Flow);
    AddPort("fail", Direction::Output, Kind::Flow);
}

// The input stands on the left: Greater with a value of 3 holds for an input of 4. A type that
// matches no case counts as not met.
bool BranchNode::Condition::Compare(int32_t input) const {
    switch (type) {
        case ComparisonType::Equals: return input == value;
        case ComparisonType::NotEqual: return input != value;
        case ComparisonType::Greater: return input > value;
        case ComparisonType::Less: return input < value;
        case ComparisonType::GreaterOrEqual: return input >= value;
        case ComparisonType::LessOrEqual: return input <= value;
    }
    return false;
}

void BranchNode::Complete() {
    // An input that is unconnected, empty or not a number is compared as 0.
    int32_t input = 0;
    if (const std::optional<ConversationValue> value = GetInputValue("input"))
        if (const int32_t* number = std::get_if<int32_t>(&*value)) input = *number;
    // All conditions must hold, and a node with none takes "pass". An input of 5 meets Greater 3
    // but not Less 5, so it takes "fail".
    bool passed = true;
    for (const Condition& condition : conditions) passed = condition.Compare(input) && passed;
    Exit();
    EnterAllNodes(GetPortSafety(passed ? "pass" : "fail"));
}

void SetValueNode::DeclarePorts() {
    AddPort("enter", Direction::Input, Kind::Flow);
    AddPort("exit", Direction::Output, Kind::Flow);
    AddPort("newValue", Direction::Output, Kind::Int);
}

// The result is stored before Complete moves the run on, so it is ready for nodes that come after.
// It is what the owner returns, not simply the value in the content.
void SetValueNode::Do() {
    if (method == ChangeMethod::Set)
        newValue = Owner()->SetValue(key, value);
    else if (method == ChangeMethod::Add)
        newValue = Owner()->AddValue(key, value);
    Complete();
}

void GetValueNode::DeclarePorts() { AddPort("value", Direction::Output, Kind::Int); }

// The variable is looked up at each read, so the result follows changes made earlier in the run.
// Without an owner there is no value.
std::optional<ConversationValue> GetValueNode::GetValue(const ConversationPort& port) {
    if (port.Name() != "value" || !Owner()) return std::nullopt;
    return Owner()->GetValue(key);
}

void GetStringLocaleNode::DeclarePorts() { AddPort("value", Direction::Output, Kind::String); }

// The text is fixed content, so unlike GetValueNode this needs no owner.
std::optional<ConversationValue> GetStringLocaleNode::GetValue(const ConversationPort& port) {
    if (port.Name() != "value") return std::nullopt;
    return text;
}

void EventNode::DeclarePorts() {
    AddPort("enter", Direction::Input, Kind::Flow);
    AddPort("exit", Direction::Output, Kind::Flow);
}

// The event is raised before the node completes, so it comes ahead of anything the following nodes
// do.
void EventNode::Do() {
    Owner()->Event(eventName);
    Complete();
}

void EndConversationNode::DeclarePorts() { AddPort("enter", Direction::Input, Kind::Flow); }

// With no flow output to follow, the node hands over to the run's own End instead of completing.
void EndConversationNode::Do() { Owner()->End(); }

}  // namespace Dravik
