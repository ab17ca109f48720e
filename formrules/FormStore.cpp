#include "formrules/FormStore.h"

CFormStore theFormStore;

CFormStore::CFormStore() = default;

CFormStore::~CFormStore() = default;
