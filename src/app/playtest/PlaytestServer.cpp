/*
 * Runs a Python game server as a child process and keeps one record of it, its pid, port and data
 * folder, which later processes inherit through an environment variable. Start spawns the server,
 * writes settings that name its port and stores the record; Current returns that record or
 * rebuilds it from the variable. Stop and StartAgain work on an existing record and keep its port
 * and data. Flag, Rows and Copies do not talk to the process: they work on the files in its data
 * folder.
 */
#include "app/playtest/PlaytestServer.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Json.h"
#include "platform/Files.h"

namespace Dravik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kServerVariable = "MENDWICK_PLAYTEST_SERVER";
constexpr const char* kSettingsFile = "settings/NetworkConfig.json";

// Stays set after Stop, with pid 0, so that the port and data folder are still known to
// StartAgain.
std::optional<PlaytestServer> current;
/// Whether this process started it.
bool own = false;

/// The shipped network settings with the server's addresses and certificate put in.
std::string PointedSettings(const std::string& shipped, const std::string& base, const fs::path& certificate) {
    std::string text = shipped;
    const std::vector<std::pair<std::string, std::string>> fields{{"serverUrl", base},
                                                                  {"caFile", certificate.string()},
                                                                  {"statisticsUrl", base + "/content/"},
                                                                  {"contentUrl", base},
                                                                  {"logUrl", base}};
    for (const auto& [name, value] : fields) {
        const std::string empty = fmt::format("\"{}\": \"\"", name);
        const size_t at = text.find(empty);
        if (at == std::string::npos)
            throw std::runtime_error(fmt::format("server: {} has no empty \"{}\" to fill", kSettingsFile, name));
        text.replace(at, empty.size(), fmt::format("\"{}\": \"{}\"", name, value));
    }
    return text;
}

}  // namespace

// The pointer leads into the stored record, so it holds only until StopOwn resets it.
PlaytestServer* PlaytestServer::Current() {
    if (current) return &*current;
    const char* passed = std::getenv(kServerVariable);
    if (!passed) return nullptr;
    PlaytestServer server;
    char folder[4096] = {};
    int pid = 0;
    // The folder comes last and is read to the end of the line, so it may contain spaces. A pid of
    // 0 is accepted too: it describes a stopped server that this process can start again.
    if (std::sscanf(passed, "%d %d %4095[^\n]", &pid, &server.port, folder) != 3) return nullptr;
    server.pid = pid;
    server.data = folder;
    current = server;
    return &*current;
}

namespace {

/// Runs the server script on `port` (0: a free one) over `data`; the process and the port it listens on.
std::pair<pid_t, int> SpawnServer(const fs::path& script, const fs::path& data, int port) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("server start: no pipe");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("server start: cannot fork");
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        const std::string scriptText = script.string(), dataText = data.string(), portText = std::to_string(port);
        // Devices of the desktop's platform are asked for their log.
        execlp("python3", "python3", scriptText.c_str(), "--port", portText.c_str(), "--data", dataText.c_str(),
               "--log-platform", "ANDROID", static_cast<char*>(nullptr));
        // Reached only when python3 cannot be run. Exiting closes the pipe, so the parent's fgets
        // ends without a line and reports the failed start.
        _exit(127);
    }
    // The parent must give up its own write end, or fgets would wait forever for a child that died
    // without printing.
    close(ends[1]);
    FILE* out = fdopen(ends[0], "r");
    char line[1024] = {};
    // Blocks until the server prints its first line, which is also the only way to learn the port
    // when 0 was asked for.
    const bool started = fgets(line, sizeof line, out) != nullptr;
    fclose(out);
    const std::string text = line;  // "listening on https://127.0.0.1:PORT (certificate ...)"
    const size_t host = text.find("127.0.0.1:");
    if (!started || host == std::string::npos) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("server start: the server did not start");
    }
    return {pid, std::atoi(text.c_str() + host + 10)};
}

/// The server beside the shipped content: the content folder's sibling tools/server/server.py.
fs::path ServerScript() {
    for (const fs::path& folder : Engine::ContentFolders()) {
        const fs::path script = fs::absolute(folder).parent_path() / "tools" / "server" / "server.py";
        if (fs::exists(script)) return script;
    }
    throw std::runtime_error("server start: no tools/server/server.py beside the content");
}

// The order of the fields must match the sscanf in Current. Start, Stop and StartAgain call this
// after changing the pid, so a later process sees the present state.
void PassOn(const PlaytestServer& server) {
    setenv(kServerVariable, fmt::format("{} {} {}", server.pid, server.port, server.data.string()).c_str(), 1);
}

}  // namespace

void PlaytestServer::Start(const fs::path& dataDir) {
    // Tests for a record, not for a live process, so a server halted by Stop is also refused here
    // and has to come back through StartAgain.
    if (Current()) throw std::runtime_error("server start: a server is running already");
    const std::vector<fs::path> folders = Engine::ContentFolders();
    const fs::path shippedSettings = Engine::FindContent(folders, kSettingsFile);
    PlaytestServer server;
    server.data = fs::absolute(dataDir) / "server";
    fs::create_directories(server.data);
    // The server must be up before the settings are written, as its port is unknown until it
    // reports one.
    std::tie(server.pid, server.port) = SpawnServer(ServerScript(), server.data, 0);

    // A content folder in front of the others, holding the settings that name the server.
    const fs::path overlay = fs::absolute(dataDir) / "server-content";
    fs::create_directories(overlay / "settings");
    const std::string base = fmt::format("https://127.0.0.1:{}", server.port);
    std::ofstream(overlay / kSettingsFile)
        << PointedSettings(Engine::ReadFile(shippedSettings), base, server.data / "cert.pem");
    // Folders are joined with colons, the overlay first and the earlier ones in their old order.
    std::string roots = overlay.string();
    for (const fs::path& folder : folders) roots += ":" + folder.string();
    setenv("MENDWICK_CONTENT", roots.c_str(), 1);
    PassOn(server);
    current = server;
    own = true;
}

void PlaytestServer::Stop() {
    if (!Running()) throw std::runtime_error("server stop: the server is stopped already");
    kill(pid, SIGKILL);
    // Only its parent can reap it; another process leaves that to the parent, which waits for it at its end.
    if (own) waitpid(pid, nullptr, 0);
    pid = 0;
    own = false;
    PassOn(*this);
}

void PlaytestServer::StartAgain() {
    if (Running()) throw std::runtime_error("server start: a server is running already");
    // The settings written by Start name this port, so a server on another one would not be found
    // by the game.
    const int listening = port;
    std::tie(pid, port) = SpawnServer(ServerScript(), data, listening);
    if (port != listening) throw std::runtime_error("server start: the server came back on another port");
    own = true;
    PassOn(*this);
}

void PlaytestServer::StopOwn() {
    if (!own || !current || !current->Running()) return;
    kill(current->pid, SIGKILL);
    // Collects the killed child so that it does not stay behind as a zombie.
    waitpid(current->pid, nullptr, 0);
    current.reset();
    own = false;
}

void PlaytestServer::Flag(const std::string& name, bool on) const {
    const fs::path flag = data / name;
    if (on)
        std::ofstream(flag) << "\n";
    else
        fs::remove(flag);
}

int PlaytestServer::Rows(const std::string& table) const {
    // A table name cannot be bound as an SQL parameter and is pasted into the query, so only
    // letters, digits and underscores pass.
    for (const char c : table)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            throw std::runtime_error("expect server: no table " + table);
    const std::string path = (data / "mendwick.db").string();
    sqlite3* db = nullptr;
    // Stays -1 when the database cannot be opened or the query fails, which tells a missing table
    // from an empty one with 0 rows.
    int count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT COUNT(*) FROM " + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        // The statement has to go before the connection, as sqlite3_close refuses to close one
        // with open statements. Both calls accept null, so the failed paths need no check.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    if (count < 0) throw std::runtime_error("expect server: the server's data has no table " + table);
    return count;
}

int PlaytestServer::Copies(const std::string& key, const std::string& value) const {
    const std::string path = (data / "mendwick.db").string();
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT additional_data FROM saves", -1, &statement, nullptr) == SQLITE_OK) {
        // Set only once the query is prepared, so no saves at all gives 0 rather than an error.
        count = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // A NULL column is parsed as empty text, and a row whose summary does not parse is
            // passed over.
            const auto summary = Engine::JsonObject::FromJson(text ? text : "");
            const Engine::JsonValue* held = summary ? summary->Find(key) : nullptr;
            // An integer is compared by its decimal text: 7 matches "7" but not "07". Other kinds
            // of value never match.
            if (held && ((held->IsString() && held->AsString() == value) ||
                         (held->IsInt() && std::to_string(held->AsInt()) == value)))
                ++count;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (count < 0) throw std::runtime_error("expect server copy: the server's data has no save copies");
    return count;
}

}  // namespace Dravik
