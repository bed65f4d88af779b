#pragma once

#include <string>

namespace gloam {

// What the comic end flow asks of the level's comic screen before opening it through the navigation stack.
class IComicScreen {
public:
    virtual void PrepareComic(const std::string& comicId, float comicDuration) = 0;

protected:
    virtual ~IComicScreen() = default;
};

}  // namespace gloam
