// Poolable records of a load in progress.
#pragma once

#include "foundation/loading/res_load.h"
#include "foundation/pools/script_pool.h"

/// What both kinds of record hold.
class LoadInfoBase : public BaseScriptPool {
 public:
  const std::string& ResName() const { return request_.resName; }

 protected:
  /// What was asked for: the path, the caller's parameter and the resource's name.
  struct Request {
    std::string path;
    std::any parameter;
    std::string resName;
  };

  /// Takes the path, the parameter and the resource's name from places 0, 2 and 3.
  void ReadRequest(const PoolArguments& objs);

  Request request_;
};

/// A load of one engine object, or of all at a path.
class ResLoadInfo : public LoadInfoBase {
 public:
  /// Takes the path, the callback, the parameter, the resource's name and whether to load all.
  bool Init(const PoolArguments& objs) override;
  void Clear() override;
  void RecoveryScriptPool() override { ScriptPool<ResLoadInfo>::RecoveryObject(this); }

  void SetObj(Ref<EngineObject> obj) { obj_ = obj; }
  void SetObjs(std::vector<Ref<EngineObject>> objs) { objs_ = std::move(objs); }
  /// Delivers what has been set.
  void CallBack() const;
  bool IsCallBack(const std::any& callback) const;

  const ResHelper::OnResNodeLoadOver& LoadOver() const { return callback_; }
  const ResHelper::OnResObjectsLoadOver& ObjsLoadOver() const { return objsCallBack_; }

 private:
  ResHelper::OnResNodeLoadOver callback_;
  ResHelper::OnResObjectsLoadOver objsCallBack_;
  bool isLoadAll_ = false;
  Ref<EngineObject> obj_;
  std::vector<Ref<EngineObject>> objs_;
};

/// A load of a plain value.
class ResObjectLoadInfo : public LoadInfoBase {
 public:
  /// Takes the path, the callback, the parameter, the resource's name and, if it is given, whether
  /// that is compressed.
  bool Init(const PoolArguments& objs) override;
  void Clear() override;
  void RecoveryScriptPool() override { ScriptPool<ResObjectLoadInfo>::RecoveryObject(this); }

  void SetObj(std::any obj) { obj_ = std::move(obj); }
  /// Delivers what has been set.
  void CallBack() const { callback_(request_.path, obj_, request_.parameter); }

  const ResHelper::OnObjectLoadOver& LoadOver() const { return callback_; }
  bool IsCompress() const { return isCompress_; }

 private:
  ResHelper::OnObjectLoadOver callback_;
  bool isCompress_ = false;
  std::any obj_;
};
