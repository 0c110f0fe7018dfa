#pragma once

namespace platform {

class GameObject;

// A component on a screen canvas's object that picks the button focused when the screen comes to own
// the focus (it opens, or the screen over it closes), next to Component as a second base: the current
// choice of a list, say, where the canvas's firstSelected can only name one button for good. Null, or
// a button that cannot take the focus: the canvas's firstSelected as usual.
class FirstFocus {
  public:
    virtual ~FirstFocus() = default;
    virtual GameObject* ChooseFirstFocus() = 0;
};

}  // namespace platform
