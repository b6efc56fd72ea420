#pragma once
// The tab button of tabbed windows.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Animator;
class Button;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class ModeSwitcher;
class SimpleAnimator;

/// A tab that reports its category number when tapped and shows whether it is selected: its clips "Pressed" and
/// "Normal", the animator parameter "IsSelected", the post-draw material and a switcher's mode 1 or 0. A badge
/// shows how many entries are new. Any part left empty is skipped; disabling always leaves it not selected.
class TabItem : public GUIItem {
    DESCRIBED(TabItem, GUIItem)

public:
    using ClickCallback = std::function<void(int)>;

    virtual void Init(const Engine::SpriteHandle& icon, int countNew, bool activate, int catNo, ClickCallback onClick,
                      const std::string& name);
    virtual void Init(const Engine::SpriteHandle& icon, const std::string& name, bool activate, int catNo,
                      ClickCallback onClick);
    /// A badge count of −1 leaves the badge as it is.
    virtual void Reset(bool activate, int countNew);
    void PlayAnim(bool activate);
    bool IsSelected() const { return exActive; }
    int CatNo() const { return catNo; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<Engine::Text> tabName;
    Engine::Ref<Engine::Ui::Image> tabImage;
    Engine::Ref<Engine::Text> CountOfNew;
    Engine::Ref<Engine::Button> myButton;
    Engine::Ref<SimpleAnimator> anims;
    Engine::Ref<Engine::Animator> animsNew;
    bool switchMaterials = true;
    Engine::Ref<ModeSwitcher> switcher;

private:
    void Clicked();
    void ShowBadge(int countNew);
    void Fill(const Engine::SpriteHandle& sprite, const std::string& name, bool activate, int number,
              ClickCallback callback);

    ClickCallback onClick;
    int catNo = 0;
    bool exActive = false;
};

/// A tab that also puts a switcher into mode 1 when selected and 0 when not; without the switcher it logs an
/// error at every initialisation and reset, and works as a plain tab.
class TabModeSwitcher : public TabItem {
    DESCRIBED(TabModeSwitcher, TabItem)

public:
    void Init(const Engine::SpriteHandle& icon, int countNew, bool activate, int catNo, ClickCallback onClick,
              const std::string& name) override;
    void Init(const Engine::SpriteHandle& icon, const std::string& name, bool activate, int catNo,
              ClickCallback onClick) override;
    void Reset(bool activate, int countNew) override;
    void ChangeSwitherState(bool status);

    Engine::Ref<ModeSwitcher> modeSwitcher;
};

}  // namespace Dravik
