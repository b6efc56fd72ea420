#pragma once
// The game server a playthrough plays against: our own server process on a free loopback port, with its data
// beside the playthrough's, and a settings folder laid over the content that points the game at it. Its address
// passes to the processes a restart makes through the environment; the process that started it stops it.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Dravik {

class PlaytestServer {
public:
    /// The server this process plays against: the one it started or the one an earlier process passed on.
    static PlaytestServer* Current();

    /// Starts the server and lays the settings that name it over the content; throws when it does not start.
    static void Start(const std::filesystem::path& dataDir);
    /// Stops the server this process started (nothing for one an earlier process started).
    static void StopOwn();

    /// Kills the server, keeping its data and its port for `StartAgain`.
    void Stop();
    /// Starts a stopped server again on the same port and data.
    void StartAgain();
    bool Running() const { return pid > 0; }
    /// Lays or takes away a file in its data folder that switches one of its modes ("maintenance", "garbage").
    void Flag(const std::string& name, bool on) const;
    /// The rows of one of its tables; throws for a table it lacks.
    int Rows(const std::string& table) const;
    /// The save copies it keeps whose summary holds `key` with `value` (a text, or a number written the same).
    int Copies(const std::string& key, const std::string& value) const;

    pid_t pid = 0;
    int port = 0;
    std::filesystem::path data;
};

}  // namespace Dravik
