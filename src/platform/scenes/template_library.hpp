#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class World;
class GameObject;

// Object templates from data/templates/NAME.json, loaded once and kept for the world's life. Their objects
// never run hooks; World::Instantiate copies them into the scene.
class TemplateLibrary {
  public:
    // How many templates may be loading inside one another (a template naming a template ...).
    static constexpr std::size_t kTemplateDepthLimit = 16;

    explicit TemplateLibrary(World& world) : world_(world) {}
    ~TemplateLibrary();

    // The template's root; throws DataError naming the template file when it cannot be built.
    GameObject* Get(std::string_view name);
    // What a copy of the template makes (after Get).
    struct Size {
        std::size_t objects = 0, components = 0;
    };
    Size SizeOf(std::string_view name) const;

  private:
    World& world_;
    std::map<std::string, GameObject*, std::less<>> roots_;
    std::map<std::string, Size, std::less<>> sizes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::set<std::string, std::less<>> loading_;  // catches a template that contains itself
};

}  // namespace platform
