#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// A screen of pages shown one at a time (the help): Next and Previous turn them, wrapping round; the
// label reads "PAGE / PAGES". Starts on the first page.
class HelpPages : public platform::Component {
  public:
    std::vector<platform::Ref<platform::GameObject>> pages;  // (designer)
    platform::Ref<platform::Text> pageLabel;                 // optional (designer)

    void Next();
    void Previous();
    void Show(int page);
    int page() const { return page_; }

    void OnStart() override;

  private:
    int page_ = 0;
};
