// Standard output and standard error sent away for a while: the game writes
// its picture paths and its complaints about the generated Data folder's
// gaps there, which would bury the report.
#pragma once

namespace bench {

class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int kept_[2] = {-1, -1};
};

}  // namespace bench
