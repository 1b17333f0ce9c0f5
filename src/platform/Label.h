#pragma once

#include <functional>
#include <string>

namespace brusvel {

// A caption the rules write and a window shows.
class TLabel {
public:
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption)
    {
        FCaption = std::move(caption);
        if (OnChange)
            OnChange();
    }

    std::function<void()> OnChange;

private:
    std::string FCaption;
};

} // namespace brusvel
