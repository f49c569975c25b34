#pragma once

// The pictures compiled into the programs as RCDATA resources (resources.rc).
#define LANTU_PICTURE_WANGWANG 101
#define LANTU_PICTURE_QQ 102
#define LANTU_PICTURE_BANNER 103
#define LANTU_PICTURE_TREE_FIRST 110  // the tree's image list, in its index order
#define LANTU_PICTURE_MARK_PLAYED 120  // the learning record's marks: seen, watched to the end
#define LANTU_PICTURE_MARK_FINISHED 121
