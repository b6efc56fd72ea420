#pragma once
// One endpoint of the game server and the request modes it takes.
#include <cstdint>
#include <string>
#include <string_view>

namespace Dravik {

/// A request's mode; its member name is what travels as the form field "mode".
enum class RequestType : uint8_t { None, Init, Get, Save, Load, Update, Delete, New, GetList, DeleteSave };

std::string_view RequestTypeName(RequestType mode);

/// An endpoint: its signing salt, name (the URL's last segment), protocol version and path.
struct NetworkPassport {
    std::string sole;
    std::string name;
    int32_t protocolVersion = 1;
    std::string path;
};

}  // namespace Dravik
