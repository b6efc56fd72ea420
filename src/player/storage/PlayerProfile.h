#pragma once
// Where a player's profile is stored: loading, saving and deleting it.
#include <functional>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "base/Type.h"
#include "player/SaveDictionary.h"

namespace Engine {
class Preferences;
}

namespace Dravik {

class Player;

/// The profile store of one player. Load hands the stored dictionary to its callback; an operation that needs
/// frames answers a routine that the caller runs to its end, else none.
class PlayerProfile : public Engine::Object {
    DESCRIBED(PlayerProfile, Engine::Object)

public:
    using Result = std::function<void(SaveDictionary)>;

    virtual void Init(Dravik::Player& owner);
    virtual std::optional<Engine::Routine> Load(Result result) = 0;
    virtual std::optional<Engine::Routine> Save(const SaveDictionary& profile) = 0;
    virtual std::optional<Engine::Routine> Delete() = 0;

    /// The archive password for a piece of text: the configured prefix, the piece, the configured suffix.
    static std::string GetPassword(const std::string& piece);
    /// Base64 of the archive; a null password means the local save's.
    static std::string EncodeProfile(const SaveDictionary& profile, const std::string* password = nullptr);
    static SaveDictionary DecodeProfile(const std::string& archive, const std::string* password = nullptr);
    static bool DecodeProfile(SaveDictionary* target, const std::string& archive, const std::string* password);

    Engine::Ref<Dravik::Player> Player;
};

/// The profile in the device's preferences: "data_0" is the save, "data_1" and "data_2" older copies rotated
/// after each successful load. A copy that does not read whole is skipped for the next one; a damaged "data_0" or
/// "data_1" is never rotated over a backup, so good copies survive it. A "data_0" with a section that did not read, and
/// every copy when none reads, is kept aside under a key that no save writes ("data_0.damaged", then "data_0.damaged-2"
/// and on); when none reads, the player is told that the game starts anew.
class PlayerProfileLocal : public PlayerProfile {
    DESCRIBED(PlayerProfileLocal, PlayerProfile)

public:
    PlayerProfileLocal();
    ~PlayerProfileLocal() override;

    /// The store the profile lives in (not owned; it must outlive its use). Without one nothing is kept.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }
    static Engine::Preferences* Preferences() { return preferences; }
    static std::string Key(int index) { return "data_" + std::to_string(index); }

    std::optional<Engine::Routine> Load(Result result) override;
    std::optional<Engine::Routine> Save(const SaveDictionary& profile) override;
    std::optional<Engine::Routine> Delete() override;

    static bool GotSaves();
    static bool LoadFromPrefs(SaveDictionary& profile, const std::string& password, const std::string& key);
    static void SaveToPrefs(const SaveDictionary& profile, const std::string& password, const std::string& key);
    void BackupProfile(Dravik::Player* player, bool isFirstLoad);
    /// Deletes every key of the store and writes it.
    static void DeleteAllPreferences();
    /// Copies the stored text of "data_<index>" to a key of its own that no save writes, and answers that key.
    static std::string KeepAside(int index);

private:
    static void KeepUnreadableCopies();
    static bool ReadsWhole(int index);
    static void FlushKept();

    static inline Engine::Preferences* preferences = nullptr;
};

}  // namespace Dravik
