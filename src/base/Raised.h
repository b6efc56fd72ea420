#pragma once
// A flag raised for the length of a scope, lowered again however the scope is left.

namespace Engine {

class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag;
};

}  // namespace Engine
