#pragma once
// A disk that fills up on demand: while it lives, every SQLite file of the
// process goes through it, and writes fail with "no space" once Fill() is called.

namespace test {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill();   // from now on writes find no space
    void Clear();  // space is back
};

}  // namespace test
