#pragma once
// The directory trees as the services the model asks of its elements' nodes
// (CDirectoryNodeServices, model/DirectoryNodes.h).

// Installs the trees' services; InstallToolServices calls it.
void InstallDirectoryTreeNodes();
