// A described test component with an object reference, used by the loader tests.
#include "platform/core/describe.hpp"

namespace {
class Linker2 : public platform::Component {
  public:
    platform::Ref<platform::GameObject> target;
};
}  // namespace

EVAC_DESCRIBE(Linker2) {
    c.field("target", &Linker2::target);
}
