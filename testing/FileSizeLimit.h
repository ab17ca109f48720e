#pragma once
// While a FileSizeLimit lives, a write that would make a file larger than the limit fails with
// EFBIG instead of succeeding. The limit binds every user, root too, so a test can make a save
// fail half-way where permissions would not stop it.

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old;
    void (*m_oldHandler)(int);
};
