#pragma once
// The host's drag jig: a command derives from VxEdJig, and drag() asks the
// user for a point with the jig's prompt, lets the jig's sampler take it
// (acquirePoint), then update() and the entity is drawn in every viewport of
// the current layout.
//
// One typed answer is one sample, and it ends the drag: the answer "x,y" or
// "x,y,z" (the forms vxedGetPoint takes) is a point, Esc cancels (kCancel),
// anything else, an empty answer included, is kOther. drag() returns the
// sampler's status, except that kNoChange (the point was taken but nothing
// moved) is returned as kNormal: the caller has its point. A kNoChange sample
// is neither updated nor drawn; a cancelled or other sample is not either.
//
// The host records what each drag did (drags()), so that what a jig drew can
// be checked: the entity is drawn with subWorldDraw and, when that returns
// false, with subViewportDraw once for each viewport of the current layout
// (model space: the "*Active" VPORT records; a paper layout: its viewport
// entities), each with a recording draw naming the viewport.
#include <memory>
#include <string>
#include <vector>

#include "sdk/DbObjectId.h"
#include "sdk/Ge3d.h"
#include "sdk/GiDraw.h"

class OdDbEntity;

namespace vx::host {

struct JigImpl;

// One drawing of a jig's entity: the viewport (null for the world draw, kept
// only when it drew something) and the calls made on the draw.
struct JigDrawing {
  OdDbObjectId viewportId;
  const OdDbEntity* entity = nullptr;
  std::vector<vx::sdk::GiCall> calls;
};

struct JigDragRecord {
  int samples = 0;      // sampler() calls
  int updates = 0;      // update() calls
  int entityCalls = 0;  // entity() calls
  std::vector<int> sampleStatuses;  // what each sampler() returned
  std::vector<JigDrawing> drawings;
  int result = 0;       // what drag() returned
};

}  // namespace vx::host

class VxEdJig {
 public:
  enum DragStatus {
    kNormal = 0,
    kCancel = -4,
    kOther = -5,     // a keyword or anything that is not a point
    kNoChange = -6,  // the same point as the last sample
  };
  enum CursorType { kCrosshair = 0, kRubberBandRectangle = 7 };

  VxEdJig();
  VxEdJig(const VxEdJig&) = delete;
  VxEdJig& operator=(const VxEdJig&) = delete;
  virtual ~VxEdJig();

  DragStatus drag();
  // Within sampler(): the point of the sample being taken and its status.
  // "@dx,dy" answers are taken relative to `base`. Outside a drag: kCancel.
  DragStatus acquirePoint(OdGePoint3d& point, const OdGePoint3d& base = OdGePoint3d());

  void setUserInputControls(int controls);
  int userInputControls() const;
  void setDispPrompt(const wchar_t* prompt);
  const wchar_t* dispPrompt() const;
  void setCursorType(int type);
  int cursorType() const;

  virtual DragStatus sampler() = 0;
  virtual bool update() = 0;
  virtual OdDbEntity* entity() const = 0;

  // The host's object behind this jig, for vxedSetJigDrawMode.
  void* impl();
  int drawMode() const;  // as set by vxedSetJigDrawMode; 0 until then

  const std::vector<vx::host::JigDragRecord>& drags() const;

 private:
  std::unique_ptr<vx::host::JigImpl> m_impl;
};

// 0 when the last cancel did not come from the user's own input (the host
// ended the input); 1 otherwise.
int vxedManuallyInput();
// Sets the draw mode of the jig whose impl() is given; VXRT_ERROR for null.
int vxedSetJigDrawMode(void* jigImpl, int mode);

namespace vx::host {

// What vxedManuallyInput answers.
void SetManualInput(int manual);
// vxedManuallyInput back to 1.
void ResetJigs();

}  // namespace vx::host
