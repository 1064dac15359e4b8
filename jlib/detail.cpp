#include "jlib/detail.h"

#include <cstring>

namespace {
constexpr size_t kMaxDetail = 180;
}

std::string lineDetail(const char* line)
{
    std::string detail(line, std::strcspn(line, "\r\n"));
    if (detail.size() > kMaxDetail)
        detail = detail.substr(0, kMaxDetail) + "...";
    return detail;
}

std::string pathDetail(const char* path)
{
    std::string detail = path;
    if (detail.size() > kMaxDetail)
        detail = "..." + detail.substr(detail.size() - kMaxDetail);
    return detail;
}
