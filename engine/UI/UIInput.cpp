/*
 * Queues reported pointer events and replays them once per frame as enter, exit, press, drag, drop
 * and click calls on UI objects. Input lays out the canvases, takes the queue and hands each event
 * to Handle, which finds the pointer's stored state and passes it to Press, MovePointer or
 * Release. Each of the first two raycasts and updates hover before it sends its own events. Queue,
 * pointer states and drag threshold live in one static state shared by the whole program.
 */
#include "engine/UI/UIInput.h"

#include <algorithm>
#include <map>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/ExecuteEvents.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/UI/Selectable.h"

namespace engine {

namespace {

enum class EventKind { Down, Move, Up };

struct QueuedEvent {
  EventKind Kind;
  int PointerId;
  Vector2 Position;
};

struct InputState {
  std::vector<QueuedEvent> Queue;
  // Map entries keep their address when other pointers are added, so a reference to one holds
  // until it is erased.
  std::map<int, PointerEventData> Pointers;
  float DragThreshold = 10.0f;
};

InputState& S() {
  static InputState s;
  return s;
}


void Enqueue(EventKind kind, int id, Vector2 pos) {
  // The system must be registered with the scene, or nothing would empty the queue.
  UIInput::EnsureRunning();
  S().Queue.push_back({kind, id, pos});
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
  return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

// Enter and exit as the pointer's topmost object changes: leave what is no longer under
// it up to the nearest ancestor both share, enter the new chain up to that ancestor.
void UpdateHover(PointerEventData& p, GameObject* target, Camera* cam) {
  p.EnterEventCamera = cam;
  // A null target does not stop here, so whatever is still hovered gets its exit.
  if (target && p.PointerEnter.Get() == target) return;
  auto& hovered = p.Hovered;
  hovered.erase(std::remove_if(hovered.begin(), hovered.end(), [](const Ref<GameObject>& r) { return !r; }),
                hovered.end());
  // Hovered runs from the innermost object outwards. With [A, P, C] hovered and the pointer now on
  // B, a child of P, common is P: A leaves, P and C stay, B enters, and the list becomes [B, P,
  // C].
  GameObject* common = nullptr;
  for (Transform* t = target ? target->GetTransform() : nullptr; t && !common; t = t->Parent())
    if (Contains(hovered, t->GetGameObject())) common = t->GetGameObject();
  std::vector<Ref<GameObject>> leaving;
  std::vector<Ref<GameObject>> staying;
  bool reached = false;
  for (auto& h : hovered) {
    // With no common object nothing matches, because dead references were erased above, and the
    // whole list leaves.
    if (h.Get() == common) reached = true;
    (reached ? staying : leaving).push_back(h);
  }
  // The new state is stored before the exit handlers run. They may destroy objects, so each
  // reference is checked again just before its call.
  hovered = staying;
  p.PointerEnter = target;
  for (auto& h : leaving)
    if (GameObject* go = h.Get()) ExecuteEvents::Execute<IPointerExitHandler>(go, [&](auto& x) { x.OnPointerExit(p); });
  std::vector<Ref<GameObject>> entering;
  for (Transform* t = target ? target->GetTransform() : nullptr; t && t->GetGameObject() != common; t = t->Parent())
    entering.emplace_back(t->GetGameObject());
  // Inserting at the front keeps the innermost-first order that the split above relies on.
  hovered.insert(hovered.begin(), entering.begin(), entering.end());
  for (auto& h : entering)
    if (GameObject* go = h.Get()) ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](auto& x) { x.OnPointerEnter(p); });
}

void MovePointer(PointerEventData& p, Vector2 pos) {
  // Delta needs the old position, so it is taken before Position changes.
  p.Delta = pos - p.Position;
  p.Position = pos;
  const UIInput::Hit hit = UIInput::Raycast(pos);
  p.PointerCurrentRaycast = hit.Object;
  UpdateHover(p, hit.Object, hit.EventCamera);
  if (!p.IsPressed || !p.PointerDrag) return;
  if (!p.Dragging) {
    // With a threshold of 10, a pointer 9 pixels from its press waits and one at exactly 10 starts
    // the drag. The distance is measured from the press, not summed over moves.
    if (p.UseDragThreshold && Vector2::Distance(p.PressPosition, pos) < S().DragThreshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(p.PointerDrag.Get(), [&](auto& x) { x.OnBeginDrag(p); });
    // The begin handler may have destroyed the drag target; then no drag starts and the click
    // stays possible.
    if (!p.PointerDrag) return;
    p.Dragging = true;
    p.EligibleForClick = false;
    if (p.PointerPress.Get() != p.PointerDrag.Get()) {
      if (GameObject* press = p.PointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& x) { x.OnPointerUp(p); });
      // Cleared so that Release does not send this object a second up.
      p.PointerPress = nullptr;
      p.RawPointerPress = nullptr;
    }
  }
  // The move that starts a drag also sends its first OnDrag; a move to the same position sends
  // none.
  if (p.Delta.SqrMagnitude() > 0.0f)
    if (GameObject* drag = p.PointerDrag.Get())
      ExecuteEvents::Execute<IDragHandler>(drag, [&](auto& x) { x.OnDrag(p); });
}

void Release(PointerEventData& p) {
  GameObject* over = p.PointerCurrentRaycast.Get();
  if (GameObject* press = p.PointerPress.Get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& x) { x.OnPointerUp(p); });
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The pressed object must itself be the click handler. If a child took the press through its own
  // down handler, a click handler on its parent gets no click.
  if (p.EligibleForClick && clickTarget && p.PointerPress.Get() == clickTarget)
    ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, [&](auto& x) { x.OnPointerClick(p); });
  if (p.Dragging && p.PointerDrag) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(p.PointerCurrentRaycast.Get(), [&](auto& x) { x.OnDrop(p); });
    if (GameObject* drag = p.PointerDrag.Get())
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& x) { x.OnEndDrag(p); });
  }
  // Reset only after all handlers have run, so that drop and end-drag handlers still see the drag
  // in progress.
  p.IsPressed = false;
  p.Dragging = false;
  p.EligibleForClick = false;
  p.PointerPress = nullptr;
  p.RawPointerPress = nullptr;
  p.PointerDrag = nullptr;
}

void Press(PointerEventData& p, Vector2 pos) {
  // A second down without an up between them ends the earlier press first, so its objects still
  // get their up and end of drag.
  if (p.IsPressed) Release(p);
  p.Delta = {};
  p.Position = pos;
  const UIInput::Hit hit = UIInput::Raycast(pos);
  p.PointerCurrentRaycast = hit.Object;
  UpdateHover(p, hit.Object, hit.EventCamera);
  p.IsPressed = true;
  p.Dragging = false;
  p.EligibleForClick = true;
  // Set before the down handlers run, so one of them can clear it to make the drag begin on the
  // next move.
  p.UseDragThreshold = true;
  p.PressPosition = pos;
  p.PressEventCamera = hit.EventCamera;
  p.RawPointerPress = hit.Object;
  p.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.Object);
  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit.Object, [&](auto& x) { x.OnPointerDown(p); });
  // Nothing took the down, so the click handler is recorded as pressed; without this, an object
  // handling only clicks would never match in Release.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Object);
  p.PointerPress = pressed;
}

void Handle(const QueuedEvent& e) {
  auto& pointers = S().Pointers;
  auto [it, isNew] = pointers.try_emplace(e.PointerId);
  PointerEventData& p = it->second;
  if (isNew) {
    p.PointerId = e.PointerId;
    // A new pointer starts where it is first reported, so its first move has a zero Delta instead
    // of a jump from the origin.
    p.Position = e.Position;
  }
  switch (e.Kind) {
    case EventKind::Down:
      Press(p, e.Position);
      break;
    case EventKind::Move:
      MovePointer(p, e.Position);
      break;
    case EventKind::Up:
      if (!(e.Position == p.Position)) {
        MovePointer(p, e.Position);
      } else {
        // What lies under a still pointer may have moved since its last event.
        const UIInput::Hit hit = UIInput::Raycast(e.Position);
        p.PointerCurrentRaycast = hit.Object;
        UpdateHover(p, hit.Object, hit.EventCamera);
      }
      if (p.IsPressed) Release(p);
      if (e.PointerId != UIInput::kMousePointerId) {
        // A touch that has ended hovers over nothing: send the exits while its state still exists,
        // then erase it. p must not be used after that.
        UpdateHover(p, nullptr, nullptr);
        pointers.erase(e.PointerId);
      }
      break;
  }
}

void LayoutCanvases() {
  for (Canvas* c : Canvas::RootCanvases()) c->UpdateLayout();
}

}  // namespace

void UIInput::PointerDown(int pointerId, Vector2 screen) { Enqueue(EventKind::Down, pointerId, screen); }
void UIInput::PointerMove(int pointerId, Vector2 screen) { Enqueue(EventKind::Move, pointerId, screen); }
void UIInput::PointerUp(int pointerId, Vector2 screen) { Enqueue(EventKind::Up, pointerId, screen); }

float UIInput::DragThreshold() { return S().DragThreshold; }
void UIInput::SetDragThreshold(float pixels) { S().DragThreshold = pixels; }

std::vector<UIInput::Hit> UIInput::RaycastAll(Vector2 screen) {
  std::vector<Hit> out;
  std::vector<Graphic*> graphics;
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  // Both loops run backwards because canvases and graphics come in draw order, and the last drawn
  // is topmost.
  for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
    Canvas* canvas = *ci;
    // Panels floating in the world only show things; nothing there takes a pointer.
    if (canvas->IsWorldSpace()) continue;
    if (!canvas->PixelRect().Contains(screen)) continue;
    Camera* cam = canvas->EventCamera();
    graphics.clear();
    canvas->CollectGraphics(graphics);
    for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi) {
      Graphic* g = *gi;
      if (!g->RaycastTarget) continue;
      if (!RectTransformUtility::RectangleContainsScreenPoint(g->GetRectTransform(), screen, cam)) continue;
      if (!CanvasGroup::Resolve(g->GetGameObject()).BlocksRaycasts) continue;
      out.push_back({g->GetGameObject(), cam});
    }
  }
  return out;
}

UIInput::Hit UIInput::Raycast(Vector2 screen) {
  const std::vector<Hit> all = RaycastAll(screen);
  return all.empty() ? Hit{} : all.front();
}

// The pointer returned stays valid only until that touch is released or Reset runs.
const PointerEventData* UIInput::GetPointer(int pointerId) {
  auto& pointers = S().Pointers;
  auto it = pointers.find(pointerId);
  return it == pointers.end() ? nullptr : &it->second;
}

void UIInput::EnsureRunning() { Scene::UseSystem<UIInput>(SystemSlot::UIInput); }

void UIInput::Input() {
  // Raycasts test the rectangles, so placement must be current before the first event is handled.
  LayoutCanvases();
  // Handlers may report more pointer events; those wait for the next frame.
  std::vector<QueuedEvent> now;
  // Swapping leaves the shared queue empty, and the loop reads a list that handlers cannot grow.
  now.swap(S().Queue);
  for (const QueuedEvent& e : now) Handle(e);
}

void UIInput::PostLateUpdate(float) {
  LayoutCanvases();
  // Runs over a copy, so the loop does not depend on the shared list staying unchanged.
  const std::vector<Selectable*> selectables = Selectable::AllActive();
  for (Selectable* s : selectables) s->RefreshLook();
}

// Drops the object from each pointer's hover state without sending it an exit. With PointerEnter
// cleared, UpdateHover no longer returns early for the same target.
void UIInput::ObjectDeactivated(GameObject* go) {
  // Coming back later counts as a new enter.
  for (auto& [id, p] : S().Pointers) {
    auto& h = p.Hovered;
    h.erase(std::remove_if(h.begin(), h.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; }), h.end());
    if (p.PointerEnter.Get() == go) p.PointerEnter = nullptr;
  }
}

// Forgets events and pointers without calling handlers; the drag threshold is kept.
void UIInput::Reset() {
  S().Queue.clear();
  S().Pointers.clear();
}

}  // namespace engine
