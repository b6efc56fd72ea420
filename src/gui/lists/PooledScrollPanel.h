#pragma once
// A scroll view over a long list that keeps views only for the entries in sight: each entry is a light record, and
// views move between the entries entering the range and a pool of free ones, so that once the pool holds enough
// views scrolling makes none. A template without an `IPooledScrollPanelItem` cannot give views
// (`std::runtime_error`).
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "engine/text/TextSettings.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Dravik {

/// An entry of a pooled list: any shared object, compared by identity; empty stands for a fixed placeholder.
class PooledData {
public:
    PooledData() = default;
    template <typename T>
    PooledData(std::shared_ptr<T> value) : object(std::move(value)), type(&typeid(T)) {}

    template <typename T>
    bool Is() const {
        return object && *type == typeid(T);
    }
    /// The object when it is a T, else null.
    template <typename T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(object.get()) : nullptr;
    }
    const void* Raw() const { return object.get(); }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const PooledData& other) const { return object && object == other.object; }

private:
    std::shared_ptr<const void> object;
    const std::type_info* type = nullptr;
};

/// A view of a pooled list: it shows whatever entry it is given and is told when it enters and leaves sight.
class IPooledScrollPanelItem {
public:
    virtual ~IPooledScrollPanelItem() = default;
    virtual Engine::Component& ViewComponent() = 0;
    virtual const PooledData& Data() const = 0;
    virtual void SetData(PooledData value) = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    Engine::Node& ViewObject() { return ViewComponent().GetNode(); }
    Engine::RectTransform* ViewTransform();
};

/// The plain view: it holds its entry; a derived view draws it in `OnShow`.
class PooledScrollPanelItem : public Engine::Component, public IPooledScrollPanelItem {
    DESCRIBED(PooledScrollPanelItem, Engine::Component)

public:
    Engine::Component& ViewComponent() override { return *this; }
    const PooledData& Data() const override { return data; }
    void SetData(PooledData value) override { data = std::move(value); }
    void OnShow() override {}
    void OnHide() override {}

private:
    PooledData data;
};

/// The way a pooled list grows; None keeps the axes of Up, aligned left or centred.
enum class PooledContentDirection : int8_t { None = -1, Down = 0, Up = 1, Right = 2, Left = 3 };

class PooledScrollPanel : public Engine::Component {
    DESCRIBED(PooledScrollPanel, Engine::Component)

public:
    using ContentDirection = PooledContentDirection;

    struct ItemLink {
        PooledData Data;
        IPooledScrollPanelItem* Visual = nullptr;
        Engine::Ref<Engine::Component> visualLife;
        IPooledScrollPanelItem* View() const { return visualLife ? Visual : nullptr; }
    };
    using Match = std::function<bool(const PooledData&)>;

    Engine::Ref<Engine::ScrollRect> Scroller;
    Engine::Ref<Engine::Node> ElementPrefab;
    bool IsAsset = false;
    std::vector<Engine::Ref<Engine::Node>> ForcedItems;
    ContentDirection Direction = ContentDirection::None;
    Engine::TextAlign Align = Engine::TextAlign::Center;
    int numColumns = 1;
    /// Extra rows kept before (x) and after (y) the range in sight, in entry lengths.
    Engine::Vec2 ViewSizeOffsets{0, 0};
    bool CenterOnSmallContent = false;
    /// Negative shows entering views at once; otherwise one is shown per this many seconds (one a frame at 0).
    float ShowTimeout = -1;

    Engine::Event<IPooledScrollPanelItem&> OnItemShow;
    Engine::Event<IPooledScrollPanelItem&> OnItemHide;

    /// Replaces every entry; `resetScroll` goes back to the list's start (or centres a short list).
    template <typename T>
    void Set(const std::vector<std::shared_ptr<T>>& data, bool resetScroll) {
        Clear();
        elements.reserve(elements.size() + data.size());
        for (const auto& item : data) elements.push_back(ItemLink{PooledData(item)});
        Filled(resetScroll);
    }
    void Set(const std::vector<PooledData>& data, bool resetScroll);
    void Add(PooledData data);
    void AddNoCheck(PooledData data);
    void Remove(const PooledData& data);
    bool RemoveNoCheck(const PooledData& data);
    bool RemoveNoCheck(int position);
    /// Keeps the views of the entries that stay; the entries are expected to be distinct.
    void Replace(const std::vector<PooledData>& data);
    void Clear();
    std::vector<PooledData> GetDataList() const;

    virtual void ScrollTo(int position);
    void ScrollTo(const PooledData& element);
    void ScrollTo(const Match& match);
    /// The view of the first entry that matches: one out of sight is passed over, unless `forced`, when the list
    /// scrolls to it and shows it.
    IPooledScrollPanelItem* Find(const Match& match, bool forced);
    template <typename T>
    IPooledScrollPanelItem* Find(const std::function<bool(const T&)>& match, bool forced) {
        return Find([&match](const PooledData& data) { return data.Is<T>() && match(*data.As<T>()); }, forced);
    }

    void OnViewMove();
    virtual void OnViewMove(Engine::Vec2 normalizedPosition);
    virtual void CheckVisibility();
    virtual void Show(int position);
    void Hide(int position);
    IPooledScrollPanelItem* Pull();
    void Push(IPooledScrollPanelItem* view);
    void ResetPositions();
    void ResetPosition(IPooledScrollPanelItem& view, int position);
    void UpdateContentSize();
    virtual Engine::Vec2 CalculateContentSize();
    /// (row along, column across).
    virtual Engine::IVec2 GetElementPosition(int position);
    float viewSizeX() const;

    int Count() const { return static_cast<int>(elements.size()); }
    const std::vector<ItemLink>& Elements() const { return elements; }
    int Top() const { return top; }
    int Bottom() const { return bottom; }
    const std::vector<int>& Waiting() const { return showElements; }
    size_t PoolSize() const { return prefabsPool.size(); }
    Engine::Vec2 ContentSize() const { return contentSize; }
    Engine::Vec2 ElementSize() const { return elementSize; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void CalculateValues();
    /// Shows `position` now, or queues it when views show one per interval.
    void ShowOrQueue(int position);
    void HideLinked(ItemLink& link);

    std::vector<ItemLink> elements;
    std::vector<int> showElements;
    Engine::Vec2 contentSize{0, 0}, elementSize{0, 0}, offset{0, 0};
    Engine::Vec2 contentDirectionX{0, 1}, contentDirectionY{1, 0};
    Engine::Vec2 contentDirectionXAbs{0, 1}, contentDirectionYAbs{1, 0};
    float localDirectionX = 0;
    Engine::Ref<Engine::RectTransform> contentRectTransform;
    Engine::Ref<Engine::RectTransform> viewTransform;
    Engine::Vec2 bounds{0, 0};
    int top = -1, bottom = -1;
    Engine::RoutineHandle showRoutine;
    /// The seconds between two queued views, taken from `ShowTimeout` when the panel comes alive; none: a frame.
    std::optional<float> timeoutRoutine;
    std::vector<IPooledScrollPanelItem*> prefabsPool;
    std::vector<Engine::Ref<Engine::Component>> poolLife;
    /// The entry count at the last visibility pass: a pass with the same range still runs when it changed.
    int currentCnt = 0;

private:
    void Filled(bool resetScroll);
    Engine::Routine ShowQueued();
    void Moved(Engine::Vec2 normalizedPosition) { OnViewMove(normalizedPosition); }
};

/// Entries fill lines along the scroll direction, `numColumns` lines of at least `minInRowCnt` entries.
class RowPooledScrollPanel : public PooledScrollPanel {
    DESCRIBED(RowPooledScrollPanel, PooledScrollPanel)

public:
    int minInRowCnt = 5;

    void SetColumnsCount(int value);
    int inRowCnt() const;
    Engine::Vec2 CalculateContentSize() override;
    Engine::IVec2 GetElementPosition(int position) override;
    void CheckVisibility() override;
    void Show(int position) override;
};

/// The basic panel under the name grids use.
class PooledScrollGridPanel : public PooledScrollPanel {
    DESCRIBED(PooledScrollGridPanel, PooledScrollPanel)
};

}  // namespace Dravik
