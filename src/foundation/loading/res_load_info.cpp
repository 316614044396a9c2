/*
 * Fills pooled load records from untyped arguments, delivers their results and wipes them for
 * reuse. Init finds each argument by its place, so the order of Argument must match the lists that
 * callers pass to ScriptPool.
 */
#include "foundation/loading/res_load_info.h"

namespace {

/// The places of the arguments of Init.
enum Argument : size_t { kPath, kCallback, kParameter, kResName, kFlag };

/// The T that `value` holds, or an empty one.
template <class T>
T ValueOf(const std::any& value) {
  // The held type must match exactly: a path passed as a string literal is held as a const char*,
  // not as a std::string, and reads as empty.
  const T* held = std::any_cast<T>(&value);
  return held ? *held : T{};
}

}  // namespace

void LoadInfoBase::ReadRequest(const PoolArguments& objs) {
  // Indexes without a check, so both Init methods test the size first.
  request_ = {ValueOf<std::string>(objs[kPath]), objs[kParameter],
              ValueOf<std::string>(objs[kResName])};
}

bool ResLoadInfo::Init(const PoolArguments& objs) {
  // The flag has place 4, so five arguments are needed. With four the pool hands out nothing.
  if (objs.size() <= kFlag) return false;
  ReadRequest(objs);
  isLoadAll_ = ValueOf<bool>(objs[kFlag]);
  if (isLoadAll_) {
    objsCallBack_ = ValueOf<ResHelper::OnResObjectsLoadOver>(objs[kCallback]);
  } else {
    callback_ = ValueOf<ResHelper::OnResNodeLoadOver>(objs[kCallback]);
  }
  return true;
}

void ResLoadInfo::Clear() {
  // Both callbacks are reset because Init sets only one: CallBack calls both, and one left from a
  // load of the other kind would run too.
  request_ = {};
  callback_ = nullptr;
  objsCallBack_ = nullptr;
  isLoadAll_ = false;
  obj_ = nullptr;
  objs_.clear();
}

void ResLoadInfo::CallBack() const {
  callback_(request_.path, obj_, request_.parameter);
  objsCallBack_(request_.path, objs_, request_.parameter);
}

bool ResLoadInfo::IsCallBack(const std::any& callback) const {
  return isLoadAll_ ? objsCallBack_ == ValueOf<ResHelper::OnResObjectsLoadOver>(callback)
                    : callback_ == ValueOf<ResHelper::OnResNodeLoadOver>(callback);
}

bool ResObjectLoadInfo::Init(const PoolArguments& objs) {
  if (objs.size() <= kResName) return false;
  ReadRequest(objs);
  callback_ = ValueOf<ResHelper::OnObjectLoadOver>(objs[kCallback]);
  // The flag is optional here; without it the false that Clear left still holds.
  if (objs.size() > kFlag) isCompress_ = ValueOf<bool>(objs[kFlag]);
  return true;
}

void ResObjectLoadInfo::Clear() {
  request_ = {};
  callback_ = nullptr;
  isCompress_ = false;
  obj_.reset();
}
