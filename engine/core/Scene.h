#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// One loaded scene: its name, build index and root objects in order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // True while the scene's objects are being built; their Awake and OnEnable wait until the build is done.
    bool isBuilding() const { return building_; }
    // Engine side: scene loads, copies made by Instantiate and dormant prefab templates build with this set.
    void SetBuilding(bool building) { building_ = building; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;
    friend class Application;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool building_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace engine
