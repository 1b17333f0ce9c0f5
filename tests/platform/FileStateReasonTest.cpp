#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace brusvel;

namespace {

// The file or the system says why only for a file that is not regular and one that would not open; the rest
// each program words whole.
TEST(FileStateReasonTest, TheSystemSaysWhyOnlyForWhatItKnows)
{
    const struct {
        TFileState State;
        int Error;
        const char* Reason;
    } cases[] = {
        {TFileState::NotRegular, 0, "это не обычный файл"},
        {TFileState::Unreadable, EACCES, "нет прав доступа"},
        {TFileState::Unreadable, EIO, "ошибка ввода-вывода"},
        {TFileState::Unreadable, EISDIR, "это не обычный файл"},
        {TFileState::Present, 0, nullptr},
        {TFileState::Missing, ENOENT, nullptr},
        {TFileState::TooLarge, 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<TPhrase> reason = FileStateReason(c.State, c.Error);
        ASSERT_EQ(reason.has_value(), c.Reason != nullptr) << int(c.State);
        if (reason) {
            EXPECT_EQ(reason->Russian(), c.Reason) << int(c.State);
        }
    }
}

} // namespace
